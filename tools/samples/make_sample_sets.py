#!/usr/bin/env python3
"""Makes the sample galaxy sets that ship with Orvanta, with orvanta-import.

Reads the two reference tables (positions and distances of real galaxies), picks the galaxies
of each sample (the Local Group, the Messier galaxies, ...), names and classifies them, and
writes each selection as a CSV table. orvanta-import then makes the set file from that table,
as it would from any user's catalogue: it converts the J2000 positions to the B1950 ones the
set files hold (with the IAU's routines), checks the set by reading it back and writes it
through a temporary file. Every command is printed before it runs, so each one can be run by
hand. Finally "Orvanta List.txt" names the sets. The output is deterministic.

    python3 tools/samples/make_sample_sets.py --import build/bin/orvanta-import
    python3 tools/samples/make_sample_sets.py --import ... --compare OLD_DATA_DIR
        # also: how far each position moved against an earlier set of samples

`cmake --build build --target samples` builds orvanta-import and runs this script.
Standard library only.
"""

import argparse
import csv
import math
import re
import shlex
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

REPO_DIR = Path(__file__).resolve().parents[2]
DEFAULT_SOURCE_DIR = REPO_DIR.parent / "shared" / "data"
DEFAULT_OUT_DIR = REPO_DIR / "data"
DEFAULT_IMPORT = REPO_DIR / "build" / "bin" / "orvanta-import"

CATALOGUE_FILE = "galaxies_with_distances.tsv"
SATELLITES_FILE = "milky_way_satellites.tsv"
LIST_FILE = "Orvanta List.txt"
EOL = "\r\n"

CATALOGUE_CREDIT = (
    "Positions: SIMBAD; distances: NED; via a public deep-sky catalogue (GPL-2+)"
)
SATELLITES_CREDIT = "Milky Way satellites: galpy named_objects (BSD-3-Clause)"
EPOCH_NOTE = (
    "Right ascension in decimal hours, declination in degrees, FK4 B1950 "
    "(from J2000 by orvanta-import); values from column 30"
)

# The reference point for our own galaxy: Sgr A* (J2000) at the distance measured by the
# orbits of the stars around it. The Sun is the origin of every set.
GALACTIC_CENTRE_RA = 266.416837
GALACTIC_CENTRE_DEC = -29.007810
GALACTIC_CENTRE_KPC = 8.2


# ---------------------------------------------------------------------------------------
# Source tables
# ---------------------------------------------------------------------------------------


@dataclass
class Galaxy:
    name: str
    ra_deg: float  # J2000
    dec_deg: float  # J2000
    dist_kpc: float
    kind: str  # a key of KIND_LABELS
    type_text: str  # record line 9
    ids_text: str  # record line 10
    proper_name: str = ""
    messier: int = 0
    magnitude: float = 99.0
    from_satellite_list: bool = False
    own_name: bool = False  # proper_name is a nickname of this galaxy alone


def parse_number(text):
    """A finite float, or None for an empty or malformed cell."""
    try:
        value = float(text)
    except ValueError:
        return None
    return value if math.isfinite(value) else None


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as handle:
        return list(csv.DictReader(handle, delimiter="\t"))


def messier_number(row):
    ids = [row["designation"], row["proper_name"]] + row["other_ids"].split(",")
    for ident in ids:
        match = re.fullmatch(r"M\s*(\d{1,3})", ident.strip())
        if match:
            return int(match.group(1))
    return 0


def read_catalogue(path, skipped):
    rows = read_tsv(path)
    name_counts = {}
    for row in rows:
        if row["proper_name"]:
            name_counts[row["proper_name"]] = name_counts.get(row["proper_name"], 0) + 1
    galaxies = []
    for row in rows:
        ra, dec = parse_number(row["ra_j2000_deg"]), parse_number(row["dec_j2000_deg"])
        dist = parse_number(row["dist_kpc"])
        if ra is None or dec is None or dist is None or dist < 0 or abs(dec) > 90:
            skipped.append(f"{path.name}: {row['designation']}")
            continue
        galaxies.append(catalogue_galaxy(row, ra, dec, dist, name_counts))
    return galaxies


def catalogue_galaxy(row, ra, dec, dist, name_counts):
    morph = row["morph"].strip()
    kind = morphology_class(morph)
    type_text = KIND_LABELS[kind] + (f"; morphology {morph}" if morph else "")
    ids = ", ".join(i for i in [row["designation"]] + row["other_ids"].split(",") if i)
    magnitude = next((m for m in (parse_number(row["vmag"]), parse_number(row["bmag"]))
                      if m is not None), 99.0)
    messier = messier_number(row)
    proper = PROPER_NAME_FIXES.get(row["designation"], row["proper_name"])
    own_name = is_own_name(row["designation"], proper, name_counts)
    name = record_name(row["designation"], proper, messier, own_name)
    return Galaxy(name, ra, dec, dist, kind, type_text, ids, proper, messier, magnitude,
                  own_name=own_name)


def read_satellites(path, skipped):
    galaxies = []
    for row in read_tsv(path):
        ra, dec = parse_number(row["ra_deg"]), parse_number(row["dec_deg"])
        dist = parse_number(row["dist_kpc"])
        if ra is None or dec is None or dist is None or dist < 0 or abs(dec) > 90:
            skipped.append(f"{path.name}: {row['name']}")
            continue
        name = satellite_name(row["name"])
        galaxies.append(
            Galaxy(name, ra, dec, dist, "satellite", KIND_LABELS["satellite"],
                   f"Distance: {row['source']}", from_satellite_list=True))
    return galaxies


# ---------------------------------------------------------------------------------------
# Names
# ---------------------------------------------------------------------------------------

# PGC 63287 is the dwarf irregular in Sagittarius (SagDIG) at about 1 Mpc; the catalogue's
# name for it is the usual name of the Milky Way's own satellite, which the Local Group set
# shows as well, so the two would read as one galaxy in two places.
PROPER_NAME_FIXES = {"PGC 63287": "Sagittarius Dwarf Irregular"}

SATELLITE_NAMES = {
    "LMC": "Large Magellanic Cloud",
    "SMC": "Small Magellanic Cloud",
    "Sgr": "Sagittarius Dwarf Spheroidal",
}

# Nicknames ending in these words name a group the galaxy belongs to, not the galaxy.
GROUP_WORDS = {"Group", "group", "Cluster", "Chain", "Triplet", "Quartet", "Quintet",
               "Septet", "System", "Twins", "Galaxies"}
MAX_NAME_LENGTH = 30


def satellite_name(raw):
    """'UrsaMajorII' -> 'Ursa Major II', 'Segue1' -> 'Segue 1'."""
    if raw in SATELLITE_NAMES:
        return SATELLITE_NAMES[raw]
    match = re.fullmatch(r"(.*[a-z])(IV|V|I{1,3}|\d+)", raw)
    base, suffix = (match.group(1), match.group(2)) if match else (raw, "")
    words = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", base)
    return f"{words} {suffix}".strip()


def is_own_name(designation, proper, name_counts):
    """True when the nickname belongs to this galaxy alone, not to its group or pair."""
    return (bool(proper) and name_counts.get(proper, 0) <= 1
            and proper.split()[-1] not in GROUP_WORDS and not proper.startswith(designation))


def record_name(designation, proper, messier, own_name):
    """A short label: the nickname when it names this galaxy alone, else the designation."""
    base = f"M {messier}" if messier else designation
    if not proper or proper.startswith(designation):
        return base
    if not own_name:
        return f"{base} ({proper})"
    name = f"M {messier} {proper}" if messier else proper
    if len(name) > MAX_NAME_LENGTH and name.endswith(" Galaxy"):
        name = name[: -len(" Galaxy")]
    return name


# ---------------------------------------------------------------------------------------
# Morphology
# ---------------------------------------------------------------------------------------

KIND_LABELS = {
    "milkyway": "Milky Way (centre, 8.2 kpc)",
    "sun": "Sun",
    "spiral": "Spiral galaxy",
    "lenticular": "Lenticular galaxy",
    "elliptical": "Elliptical galaxy",
    "irregular": "Irregular or Magellanic-type galaxy",
    "dwarf": "Dwarf spheroidal or dwarf elliptical",
    "satellite": "Milky Way satellite (type not listed)",
    "other": "Type not classified",
}

KIND_COLOURS = {
    "milkyway": "White",
    "sun": "Yellow",
    "spiral": "Blue",
    "lenticular": "Purple",
    "elliptical": "Orange",
    "irregular": "Green",
    "dwarf": "OrangeYellow",
    "satellite": "Pink",
    "other": "Gray",
}

KIND_ORDER = ("milkyway", "sun", "spiral", "lenticular", "elliptical", "irregular", "dwarf",
              "satellite", "other")


def morphology_class(morph):
    """Sorts a de Vaucouleurs type text (or a numeric T type) into a broad class."""
    text = re.sub(r"^\(?R'?\d?\)?(?=[SEI])", "", morph.strip())
    t_type = parse_number(text)
    if t_type is not None:
        return t_type_class(t_type)
    if text.startswith("d"):
        return dwarf_class(text)
    if text.startswith(("cE", "cD", "E")):
        return "elliptical"
    if text.startswith("cI") or text.startswith("I"):
        return "irregular"
    if text.startswith("S"):
        return spiral_family_class(text)
    return "other"


def t_type_class(t_type):
    if t_type < -3.5:
        return "elliptical"
    if t_type < 0.5:
        return "lenticular"
    if t_type < 8.5:
        return "spiral"
    return "irregular"  # 9 = Sm, 10 = Im, 11 = compact irregular


def dwarf_class(text):
    if text.startswith("dI"):
        return "irregular"
    if text.startswith(("dE", "dS", "dGsp")):
        return "dwarf"
    return "other"  # dG: a dwarf without a stated type


def spiral_family_class(text):
    stage = re.match(r"S(AB|A|B)?(\([rs]+\))?:?", text)
    rest = text[stage.end():]
    if rest.startswith("0") or text.startswith("S0"):
        return "lenticular"
    if rest.startswith("m"):
        return "irregular"  # Magellanic type, e.g. the LMC's SB(s)m
    return "spiral"


# ---------------------------------------------------------------------------------------
# A sample: its galaxies and what its header says
# ---------------------------------------------------------------------------------------


@dataclass
class Record:
    galaxy: Galaxy
    colour: str
    label_policy: str = "follow"


@dataclass
class GalaxySetFile:
    name: str
    about: list  # file lines 1 to 4
    title: str
    display_system: str
    display_unit: str
    legend: list  # (colour, text); a record's colour picks its row
    records: list
    sphere_step: str = "0"
    line_step: str = "0"
    lines_on: bool = True
    labels_on: bool = True
    second_grid_on: bool = False
    map_name: str = ""
    notes: list = field(default_factory=lambda: ["", ""])  # file lines 20 and 21


# ---------------------------------------------------------------------------------------
# The sample sets
# ---------------------------------------------------------------------------------------


def by_distance(galaxy):
    return (galaxy.dist_kpc, galaxy.name, galaxy.ra_deg, galaxy.dec_deg)


def angular_separation(a, b):
    ra1, dec1, ra2, dec2 = map(math.radians, (a.ra_deg, a.dec_deg, b.ra_deg, b.dec_deg))
    cos_sep = (math.sin(dec1) * math.sin(dec2)
               + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2))
    return math.degrees(math.acos(max(-1.0, min(1.0, cos_sep))))


def is_same_galaxy(a, b):
    # The Magellanic Clouds span degrees and their centres are quoted up to a degree apart,
    # so the position tolerance is wider than for the compact dwarfs.
    close = angular_separation(a, b) <= 1.5
    return close and abs(a.dist_kpc - b.dist_kpc) <= 0.2 * max(a.dist_kpc, b.dist_kpc)


def milky_way():
    return Galaxy("Milky Way (centre)", GALACTIC_CENTRE_RA, GALACTIC_CENTRE_DEC,
                  GALACTIC_CENTRE_KPC, "milkyway", "Our galaxy, marked at its centre (Sgr A*)",
                  "Sgr A*")


def the_sun():
    return Galaxy("Sun", 0.0, 0.0, 0.0, "sun", "Observer, origin of the scene", "Sun")


def kind_legend(galaxies):
    present = {g.kind for g in galaxies}
    return [(KIND_COLOURS[k], KIND_LABELS[k]) for k in KIND_ORDER if k in present]


def local_group(catalogue, satellites):
    members = [g for g in catalogue if g.dist_kpc <= 1500.0]
    extra = [s for s in satellites if not any(is_same_galaxy(s, m) for m in members)]
    galaxies = sorted(members + extra + [milky_way()], key=by_distance)
    records = [
        Record(g, KIND_COLOURS[g.kind],
               label_policy="follow" if g.from_satellite_list else "always")
        for g in galaxies
    ]
    return GalaxySetFile(
        name="Local Group",
        about=[
            "Orvanta galaxy set: the Local Group",
            f"Every catalogued galaxy within 1.5 Mpc of the Sun, {len(extra)} Milky Way "
            "satellites and the Milky Way's centre",
            f"{CATALOGUE_CREDIT}; {SATELLITES_CREDIT}",
            EPOCH_NOTE,
        ],
        title="The Local Group: galaxies within 1.5 Mpc",
        display_system="Galactic",
        display_unit="kpc",
        legend=kind_legend(galaxies),
        records=records,
        second_grid_on=True,
        notes=["Labels of the faint satellites follow the Labels switch",
               "The second grid is the plane of the Milky Way"],
    )


MESSIER_KINDS = ("spiral", "lenticular", "elliptical", "irregular")


def messier_galaxies(catalogue):
    galaxies = sorted((g for g in catalogue if g.messier), key=lambda g: g.messier)
    missing = sorted(set(KNOWN_MESSIER_GALAXIES) - {g.messier for g in galaxies})
    records = [Record(g, KIND_COLOURS[g.kind]) for g in galaxies]
    legend = [(KIND_COLOURS[k], KIND_LABELS[k]) for k in MESSIER_KINDS]
    legend += [(c, t) for c, t in kind_legend(galaxies) if (c, t) not in legend]
    note = ("Not in the source table: " + ", ".join(f"M {m}" for m in missing)
            if missing else "All Messier galaxies are included")
    return GalaxySetFile(
        name="Messier galaxies",
        about=[
            "Orvanta galaxy set: the galaxies of the Messier catalogue",
            f"{len(galaxies)} galaxies, in the order of their Messier numbers",
            CATALOGUE_CREDIT,
            EPOCH_NOTE,
        ],
        title="Galaxies of the Messier catalogue",
        display_system="Equatorial",
        display_unit="Mly",
        legend=legend,
        records=records,
        notes=[note, "The second grid is the plane of the celestial equator"],
    )


# Messier objects that are galaxies; used only to say which ones the table lacks.
KNOWN_MESSIER_GALAXIES = (31, 32, 33, 49, 51, 58, 59, 60, 61, 63, 64, 65, 66, 74, 77, 81, 82,
                          83, 84, 85, 86, 87, 88, 89, 90, 91, 94, 95, 96, 98, 99, 100, 101,
                          102, 104, 105, 106, 108, 109, 110)


def within_10_mpc(catalogue):
    galaxies = sorted([g for g in catalogue if g.dist_kpc <= 10000.0] + [milky_way()],
                      key=by_distance)
    records = [
        Record(g, KIND_COLOURS[g.kind],
               label_policy="always" if g.proper_name or g.kind == "milkyway" else "follow")
        for g in galaxies
    ]
    named = sum(r.label_policy == "always" for r in records)
    return GalaxySetFile(
        name="Galaxies within 10 Mpc",
        about=[
            "Orvanta galaxy set: the galaxies within 10 Mpc (32.6 million light-years)",
            f"{len(galaxies) - 1} galaxies with measured distances and the Milky Way's centre",
            CATALOGUE_CREDIT,
            EPOCH_NOTE,
        ],
        title="Galaxies within 10 Mpc of the Sun",
        display_system="Galactic",
        display_unit="Mpc",
        legend=kind_legend(galaxies),
        records=records,
        sphere_step="-1",
        labels_on=False,
        second_grid_on=True,
        notes=[f"The {named} named galaxies always show their labels; the Labels switch "
               "shows the others",
               "The second grid is the plane of the Milky Way"],
    )


# Distance bands in million light-years (upper bounds) with their colours.
DISTANCE_BANDS = (
    (10.0, "Yellow", "Closer than 10 Mly"),
    (50.0, "Orange", "10 to 50 Mly"),
    (100.0, "Green", "50 to 100 Mly"),
    (300.0, "GreenBlue", "100 to 300 Mly"),
    (math.inf, "BluePurple", "300 Mly and farther"),
)
LABELS_PER_BAND = 5


def kpc_to_mly(kpc):
    return kpc * 1000.0 * 3.26156 / 1e6


def band_of(galaxy):
    mly = kpc_to_mly(galaxy.dist_kpc)
    return next(i for i, band in enumerate(DISTANCE_BANDS) if mly < band[0])


def labelled_per_band(galaxies):
    """The brightest galaxies of each band that have a name of their own."""
    chosen = set()
    for band in range(len(DISTANCE_BANDS)):
        named = [g for g in galaxies if band_of(g) == band and g.own_name]
        named.sort(key=lambda g: (g.magnitude, g.name))
        chosen.update(id(g) for g in named[:LABELS_PER_BAND])
    return chosen


def measured_distances(catalogue):
    galaxies = sorted(catalogue, key=by_distance)
    labelled = labelled_per_band(galaxies)
    records = [
        Record(g, DISTANCE_BANDS[band_of(g)][1],
               label_policy="always" if id(g) in labelled else "follow")
        for g in galaxies
    ]
    return GalaxySetFile(
        name="Galaxies with measured distances",
        about=[
            "Orvanta galaxy set: every galaxy of the reference table",
            f"{len(galaxies)} galaxies with a measured redshift or distance error",
            CATALOGUE_CREDIT,
            EPOCH_NOTE,
        ],
        title=f"{len(galaxies)} galaxies with measured distances",
        display_system="Supergalactic",
        display_unit="Mly",
        legend=[(colour, text) for _, colour, text in DISTANCE_BANDS],
        records=records,
        sphere_step="-3",
        line_step="-3",
        lines_on=False,
        labels_on=False,
        second_grid_on=True,
        notes=[f"Labels always shown: the {LABELS_PER_BAND} brightest named galaxies of each "
               "distance band",
               "The second grid is the supergalactic plane"],
    )


SATELLITE_BANDS = (
    (30.0, "Red", "Satellite closer than 30 kpc"),
    (50.0, "Orange", "Satellite 30 to 50 kpc away"),
    (70.0, "GreenBlue", "Satellite 50 to 70 kpc away"),
)


def satellite_colour(dist_kpc):
    for bound, colour, _ in SATELLITE_BANDS:
        if dist_kpc < bound:
            return colour
    return SATELLITE_BANDS[-1][1]  # the outer limit itself is included


def nearest_satellites(satellites):
    limit = SATELLITE_BANDS[-1][0]
    chosen = sorted((s for s in satellites if s.dist_kpc <= limit), key=by_distance)
    records = [Record(the_sun(), KIND_COLOURS["sun"]), Record(milky_way(), "White")]
    for s in chosen:
        records.append(Record(s, satellite_colour(s.dist_kpc)))
    legend = [(KIND_COLOURS["sun"], "Sun"), ("White", KIND_LABELS["milkyway"])]
    legend += [(colour, text) for _, colour, text in SATELLITE_BANDS]
    return GalaxySetFile(
        name="Milky Way and nearest satellites",
        about=[
            "Orvanta galaxy set: the Milky Way and its satellites within 70 kpc",
            f"{len(chosen)} satellite galaxies, the Sun and the Milky Way's centre, over a "
            "map of the galactic disc",
            SATELLITES_CREDIT,
            EPOCH_NOTE,
        ],
        title="The Milky Way and its satellites within 70 kpc",
        display_system="Galactic",
        display_unit="kpc",
        legend=legend,
        records=records,
        second_grid_on=True,
        map_name="Milky Way map",
        notes=["The map under the grid is a top view of the galactic disc",
               "The second grid is the plane of the Milky Way"],
    )


def read_tables(source_dir):
    skipped = []
    catalogue = read_catalogue(source_dir / CATALOGUE_FILE, skipped)
    satellites = read_satellites(source_dir / SATELLITES_FILE, skipped)
    return catalogue, satellites, skipped


def build_sets(catalogue, satellites):
    return [
        local_group(catalogue, satellites),
        messier_galaxies(catalogue),
        within_10_mpc(catalogue),
        measured_distances(catalogue),
        nearest_satellites(satellites),
    ]


# ---------------------------------------------------------------------------------------
# Tables and commands
# ---------------------------------------------------------------------------------------

TABLE_COLUMNS = ("name", "ra_j2000_deg", "dec_j2000_deg", "dist_kpc", "legend", "label",
                 "type", "ids")


def write_table(s, path):
    """The sample as a CSV table: one row per record, in the set's order."""
    legend_text = {colour: text for colour, text in s.legend}
    with open(path, "w", encoding="utf-8", newline="") as handle:
        writer = csv.writer(handle, lineterminator="\n")
        writer.writerow(TABLE_COLUMNS)
        for r in s.records:
            g = r.galaxy
            writer.writerow([g.name, repr(g.ra_deg), repr(g.dec_deg), repr(g.dist_kpc),
                             legend_text[r.colour], r.label_policy, g.type_text, g.ids_text])


def colour_map(legend):
    # Quoted, since legend texts hold commas: "Milky Way (centre, 8.2 kpc)".
    return ",".join(f'"{text}"={colour}' for colour, text in legend)


def import_command(tool, s, table, out_dir):
    on_off = {True: "on", False: "off"}
    command = [str(tool), str(table), "-o", str(out_dir / f"{s.name}.txt"), "--force",
               "--name", "name", "--distance", "dist_kpc", "--frame", "fk5",
               "--record-system", "equatorial", "--display-system", s.display_system,
               "--display-unit", s.display_unit, "--title", s.title,
               "--colour-by", "legend", "--colour-map", colour_map(s.legend), "--plain-legend",
               "--labels", "column:label", "--type", "type", "--ids", "ids",
               "--camera", "default", "--grid-raise", "default",
               "--sphere-size", s.sphere_step, "--line-width", s.line_step,
               "--lines-switch", on_off[s.lines_on], "--labels-switch", on_off[s.labels_on]]
    if s.second_grid_on:
        command.append("--second-grid")
    if s.map_name:
        command += ["--map", s.map_name]
    for line in s.about:
        command += ["--about", line]
    for note in s.notes:
        command += ["--note", note]
    return command


def write_sets(sets, tool, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="orvanta-samples-") as folder:
        for s in sets:
            table = Path(folder) / f"{s.name}.csv"
            write_table(s, table)
            command = import_command(tool, s, table, out_dir)
            print("$ " + shlex.join(command), flush=True)
            subprocess.run(command, check=True)
    with open(out_dir / LIST_FILE, "w", encoding="ascii", newline="") as handle:
        handle.write("".join(s.name + EOL for s in sets))
    print(f"wrote {LIST_FILE}: {', '.join(s.name for s in sets)}")


# ---------------------------------------------------------------------------------------
# Against earlier samples
# ---------------------------------------------------------------------------------------


def record_positions(path):
    """(name, ra hours, dec degrees, distance) of each record, by the column-30 rule."""
    lines = path.read_text(encoding="utf-8").splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("-----"))
    records = []
    for i in range(start, len(lines) - 9, 10):
        value = [lines[i + k][29:].strip() for k in range(1, 5)]
        records.append((value[0], float(value[1]), float(value[2]), float(value[3])))
    return records


def separation_arcsec(ra1_h, dec1, ra2_h, dec2):
    a = [math.radians(x) for x in (ra1_h * 15, dec1, ra2_h * 15, dec2)]
    v = [(math.cos(d) * math.cos(r), math.cos(d) * math.sin(r), math.sin(d))
         for r, d in ((a[0], a[1]), (a[2], a[3]))]
    chord = math.dist(v[0], v[1])
    return math.degrees(2 * math.asin(min(1.0, chord / 2))) * 3600


def compare(sets, new_dir, old_dir):
    worst = 0.0
    for s in sets:
        new = record_positions(new_dir / f"{s.name}.txt")
        old = record_positions(old_dir / f"{s.name}.txt")
        if [r[0] for r in new] != [r[0] for r in old]:
            raise ValueError(f"{s.name}: the records differ from {old_dir}")
        # At distance 0 (the Sun) a direction means nothing.
        moved = [separation_arcsec(n[1], n[2], o[1], o[2])
                 for n, o in zip(new, old) if n[3] > 0]
        distances = max(abs(n[3] - o[3]) for n, o in zip(new, old))
        print(f"{s.name}: {len(new)} records, positions moved at most {max(moved):.3f}\" "
              f"(median {sorted(moved)[len(moved) // 2]:.3f}\"), distances by {distances:g} kpc")
        worst = max(worst, max(moved))
    return worst


def main(argv=None):
    parser = argparse.ArgumentParser(description="Make the sample galaxy sets.")
    parser.add_argument("--import", dest="tool", type=Path, default=DEFAULT_IMPORT,
                        help="the orvanta-import program (default: %(default)s)")
    parser.add_argument("--source", type=Path, default=DEFAULT_SOURCE_DIR,
                        help="folder of the reference tables (default: %(default)s)")
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT_DIR,
                        help="folder for the list and set files (default: %(default)s)")
    parser.add_argument("--compare", type=Path,
                        help="a folder of earlier samples to measure the positions against")
    args = parser.parse_args(argv)
    try:
        catalogue, satellites, skipped = read_tables(args.source)
        for entry in skipped:
            print(f"skipped (invalid numbers): {entry}")
        sets = build_sets(catalogue, satellites)
        write_sets(sets, args.tool, args.out)
        if args.compare and compare(sets, args.out, args.compare) > 1.0:
            print("error: a position moved by more than 1 arcsecond", file=sys.stderr)
            return 1
    except (OSError, KeyError, ValueError, subprocess.CalledProcessError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
