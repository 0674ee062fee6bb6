"""Reads the table lines of bench_renderer and the peer scripts, from several rounds, and
prints the median of each figure over the rounds and each peer's time over ours."""

import re
import statistics
import sys

OURS = "GL window"
ROWS = [("frame, full scene, turning", re.compile(r"frame, full scene, .*turning")),
        ("first frame", re.compile(r"first frame"))]


def collect(lines):
    """{(program, figure): [milliseconds, one per round]} and what each peer was drawn with."""
    figures, drawn = {}, {}
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 2 or ": " not in cells[0]:
            continue
        program, what = cells[0].split(": ", 1)
        if what == "drawn with":
            drawn[program] = cells[1]
        number = re.match(r"([0-9.]+) (ms|s)\b", cells[1])
        for figure, pattern in ROWS:
            if number and pattern.search(what):
                value = float(number.group(1)) * (1000 if number.group(2) == "s" else 1)
                figures.setdefault((program, figure), []).append(value)
    return figures, drawn


def ratio(ours, peer):
    """Median over the rounds of the peer's figure over ours in the same round: the load on a
    shared machine changes between rounds more than within one."""
    pairs = [p / o for o, p in zip(ours, peer) if o > 0]
    return "%.1f" % statistics.median(pairs) if pairs else "-"


def main():
    lines = sys.stdin.read().splitlines()
    figures, drawn = collect(lines)
    renderer = next((l.split("|")[2].strip() for l in lines if l.startswith("| Renderer |")), "")
    programs = [OURS] + sorted({p for p, _ in figures if p != OURS})
    print("| Figure | " + " | ".join(p if p != OURS else "ours (GL window)" for p in programs)
          + " | " + " | ".join("%s / ours" % p for p in programs[1:]) + " |")
    print("|---" * (2 * len(programs)) + "|")
    for figure, _ in ROWS:
        medians = [statistics.median(figures[(p, figure)]) if (p, figure) in figures else None
                   for p in programs]
        # The spread of the rounds beside each median shows how noisy the machine was.
        cells = ["%.1f ms (%.0f-%.0f)" % (m, min(figures[(p, figure)]), max(figures[(p, figure)]))
                 if m is not None else "-" for p, m in zip(programs, medians)]
        ratios = [ratio(figures.get((OURS, figure), []), figures.get((p, figure), []))
                  for p in programs[1:]]
        print("| %s (median of rounds, range; rounds: %d) | %s | %s |" % (
            figure, max(len(figures.get((p, figure), [])) for p in programs),
            " | ".join(cells), " | ".join(ratios)))
    if renderer:
        print("\nours: %s" % renderer)
    for program, text in sorted(drawn.items()):
        print("%s: %s" % (program, text))
    if (OURS, ROWS[0][0]) not in figures:
        print("no figure from bench_renderer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
