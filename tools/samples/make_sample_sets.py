#!/usr/bin/env python3
"""Builds the sample galaxy sets that ship with Orvanta.

Reads the two reference tables (positions and distances of real galaxies) and writes
"Orvanta List.txt" and one set file per sample set into data/. The output is deterministic:
running the script twice gives identical files.

    python3 tools/samples/make_sample_sets.py            # write the sets, then check them
    python3 tools/samples/make_sample_sets.py --check    # only check the files already in data/

Standard library only.
"""

import argparse
import csv
import math
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

REPO_DIR = Path(__file__).resolve().parents[2]
DEFAULT_SOURCE_DIR = REPO_DIR.parent / "shared" / "data"
DEFAULT_OUT_DIR = REPO_DIR / "data"

CATALOGUE_FILE = "galaxies_with_distances.tsv"
SATELLITES_FILE = "milky_way_satellites.tsv"
LIST_FILE = "Orvanta List.txt"

CAPTION_WIDTH = 29  # the reader takes every value from column 30 on
MAX_RECORDS = 5800  # capacity of the viewer's per-galaxy storage
EOL = "\r\n"

CATALOGUE_CREDIT = (
    "Positions: SIMBAD; distances: NED; via a public deep-sky catalogue (GPL-2+)"
)
SATELLITES_CREDIT = "Milky Way satellites: galpy named_objects (BSD-3-Clause)"
EPOCH_NOTE = (
    "Right ascension in decimal hours, declination in degrees, equinox B1950 "
    "(precessed from J2000); values from column 30"
)

# The reference point for our own galaxy: Sgr A* (J2000) at the distance measured by the
# orbits of the stars around it. The Sun is the origin of every set.
GALACTIC_CENTRE_RA = 266.416837
GALACTIC_CENTRE_DEC = -29.007810
GALACTIC_CENTRE_KPC = 8.2

COLOURS = (
    "Red RedOrange Orange OrangeYellow Yellow YellowGreen Green GreenBlue Blue "
    "BluePurple Purple Brown White Pink Salmon Gray DarkGray DarkBlue Default"
).split()
UNITS = ("AU", "ly", "kly", "Mly", "Gly", "pc", "kpc", "Mpc", "Gpc")
SYSTEMS = ("Equatorial", "Galactic", "Supergalactic")
SIZE_TEXTS = tuple(str(n) for n in range(-8, 9))
POLICIES = ("always", "never", "follow")

# ---------------------------------------------------------------------------------------
# Precession J2000 -> B1950 (IAU 1976, Lieske et al. 1977)
# ---------------------------------------------------------------------------------------

JD_J2000 = 2451545.0
JD_B1950 = 2433282.4235


def precession_matrix(jd_to):
    """Rotation from the mean equator and equinox of J2000 to that of the date jd_to."""
    t = (jd_to - JD_J2000) / 36525.0
    arcsec = math.pi / (180.0 * 3600.0)
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * arcsec
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * arcsec
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * arcsec
    cz, sz = math.cos(z), math.sin(z)
    ct, st = math.cos(theta), math.sin(theta)
    cs, ss = math.cos(zeta), math.sin(zeta)
    return (
        (cz * ct * cs - sz * ss, -cz * ct * ss - sz * cs, -cz * st),
        (sz * ct * cs + cz * ss, -sz * ct * ss + cz * cs, -sz * st),
        (st * cs, -st * ss, ct),
    )


B1950_FROM_J2000 = precession_matrix(JD_B1950)


def j2000_to_b1950(ra_deg, dec_deg):
    """Precesses a J2000 position to B1950; the viewer's sky transforms are B1950 ones."""
    ra, dec = math.radians(ra_deg), math.radians(dec_deg)
    v = (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))
    x, y, z = (sum(row[i] * v[i] for i in range(3)) for row in B1950_FROM_J2000)
    ra_out = math.degrees(math.atan2(y, x)) % 360.0
    dec_out = math.degrees(math.atan2(z, math.hypot(x, y)))
    return ra_out, dec_out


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
    precess: bool = True  # False for the origin, whose direction means nothing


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
# Set model and writer
# ---------------------------------------------------------------------------------------


@dataclass
class Record:
    galaxy: Galaxy
    colour: str
    line_policy: str = "follow"
    label_policy: str = "follow"


@dataclass
class GalaxySetFile:
    name: str
    about: list  # file lines 1 to 4
    title: str
    display_system: str
    display_unit: str
    legend: list  # (colour, text)
    records: list
    input_unit: str = "kpc"
    input_system: str = "Equatorial"
    default_colour: str = "Blue"
    sphere_step: str = "0"
    line_step: str = "0"
    label_step: str = "0"
    lines_on: bool = True
    labels_on: bool = True
    second_grid_on: bool = False
    camera_z: str = "Default"
    grid_raise: str = "Default"
    map_name: str = "none"
    notes: list = field(default_factory=lambda: ["", ""])  # file lines 20 and 21


def caption(text):
    if len(text) > CAPTION_WIDTH:
        raise ValueError(f"caption longer than {CAPTION_WIDTH} characters: {text!r}")
    return text.ljust(CAPTION_WIDTH)


def plain_number(value, decimals):
    """Fixed-point text without exponent, trailing zeros or a negative zero."""
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def hours_text(ra_deg):
    text = f"{(ra_deg / 15.0) % 24.0:.6f}"
    return "0.000000" if text == "24.000000" else text


def degrees_text(dec_deg):
    text = f"{dec_deg:.6f}"
    return "0.000000" if text == "-0.000000" else text


def header_lines(s):
    on_off = {True: "true", False: "false"}
    values = [
        ("Title", s.title),
        ("Distance unit of records", s.input_unit),
        ("Sky system of records", s.input_system),
        ("Sky system shown", s.display_system),
        ("Distance unit shown", s.display_unit),
        ("Default colour", s.default_colour),
        ("Sphere size (-8 to 8)", s.sphere_step),
        ("Drop line width (-8 to 8)", s.line_step),
        ("Label size (-8 to 8)", s.label_step),
        ("Drop lines on", on_off[s.lines_on]),
        ("Labels on", on_off[s.labels_on]),
        ("Second grid on", on_off[s.second_grid_on]),
        ("Camera distance (-120..-10)", s.camera_z),
        ("Grid raise (-50..50)", s.grid_raise),
        ("Map", s.map_name),
    ]
    lines = list(s.about)
    lines += [caption(label) + value for label, value in values]
    lines += [caption("Note") + note for note in s.notes]
    return lines


def legend_lines(s):
    if not s.legend:
        return ["No legend"]
    lines = ["Legend (colour, meaning)"]
    lines += [caption(colour) + text for colour, text in s.legend]
    lines.append(caption("&&&") + "end of legend")
    lines.append(f"Galaxies follow, ten lines each ({len(s.records)} records)")
    return lines


def record_lines(record, unit):
    g = record.galaxy
    ra, dec = j2000_to_b1950(g.ra_deg, g.dec_deg) if g.precess else (g.ra_deg, g.dec_deg)
    return [
        "-----",
        caption("Name") + g.name,
        caption("Right ascension (h, B1950)") + hours_text(ra),
        caption("Declination (deg, B1950)") + degrees_text(dec),
        caption(f"Distance ({unit})") + plain_number(g.dist_kpc, 6),
        caption("Colour") + record.colour,
        caption("Drop line") + record.line_policy,
        caption("Label") + record.label_policy,
        caption("Type") + g.type_text,
        caption("Identifiers") + g.ids_text,
    ]


def set_file_text(s):
    if s.input_unit != "kpc":
        raise ValueError("the source tables give distances in kpc")
    lines = header_lines(s) + legend_lines(s)
    for record in s.records:
        lines += record_lines(record, s.input_unit)
    return "".join(line + EOL for line in lines)


def write_text(path, text, encoding):
    with open(path, "w", encoding=encoding, newline="") as handle:
        handle.write(text)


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
    return Galaxy("Sun", 0.0, 0.0, 0.0, "sun", "Observer, origin of the scene", "Sun",
                  precess=False)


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


def build_sets(source_dir):
    skipped = []
    catalogue = read_catalogue(source_dir / CATALOGUE_FILE, skipped)
    satellites = read_satellites(source_dir / SATELLITES_FILE, skipped)
    sets = [
        local_group(catalogue, satellites),
        messier_galaxies(catalogue),
        within_10_mpc(catalogue),
        measured_distances(catalogue),
        nearest_satellites(satellites),
    ]
    return sets, skipped


# ---------------------------------------------------------------------------------------
# Self-check: reads the files back by the viewer's column-30 rule
# ---------------------------------------------------------------------------------------

PLAIN_NUMBER = re.compile(r"-?\d+(\.\d+)?")


class CheckError(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckError(message)


def read_crlf_lines(path):
    data = path.read_bytes()
    expect(not data.startswith(b"\xef\xbb\xbf"), f"{path.name}: starts with a byte-order mark")
    expect(data.endswith(b"\r\n"), f"{path.name}: last line does not end with CR LF")
    expect(data.count(b"\n") == data.count(b"\r\n") == data.count(b"\r"),
           f"{path.name}: a line end other than CR LF")
    return data.decode("utf-8").split("\r\n")[:-1]


def value_of(line):
    return line[CAPTION_WIDTH:]


def number_in(text, low, high, what):
    expect(PLAIN_NUMBER.fullmatch(text) is not None, f"{what}: {text!r} is not a plain number")
    value = float(text)
    expect(low <= value <= high, f"{what}: {value} outside {low}..{high}")
    return value


def check_header(lines, where):
    expect(len(lines) >= 22, f"{where}: fewer than 22 header lines")
    for number in range(5, 22):
        line = lines[number - 1]
        expect(len(line) >= CAPTION_WIDTH and line[CAPTION_WIDTH - 1] == " ",
               f"{where} line {number}: caption not padded to {CAPTION_WIDTH} characters")
    v = {number: value_of(lines[number - 1]) for number in range(5, 20)}
    expect(v[5] and v[5] == v[5].rstrip(), f"{where}: title empty or with trailing blanks")
    expect(v[6] in UNITS and v[9] in UNITS, f"{where}: unknown distance unit")
    expect(v[7] in SYSTEMS and v[8] in SYSTEMS, f"{where}: unknown sky system")
    expect(v[10] in COLOURS, f"{where}: unknown default colour {v[10]!r}")
    for number in (11, 12, 13):
        expect(v[number] in SIZE_TEXTS, f"{where} line {number}: bad size {v[number]!r}")
    for number in (14, 15, 16):
        expect(v[number] in ("true", "false"), f"{where} line {number}: {v[number]!r}")
    if v[17] != "Default":
        number_in(v[17], -120, -10, f"{where} camera")
    if v[18] != "Default":
        number_in(v[18], -50, 50, f"{where} grid raise")
    map_name = v[19]
    expect(map_name == map_name.rstrip(), f"{where}: map name with trailing blanks")
    return map_name


def check_legend(lines, where):
    """Returns the index of the first record line."""
    if not lines[21].startswith("Legend"):
        return 22
    index = 22
    while True:
        expect(index < len(lines), f"{where}: legend without its &&& row")
        key = lines[index][:CAPTION_WIDTH].rstrip()
        index += 1
        if key == "&&&":
            return index + 1  # the line after the end row is not read
        expect(key in COLOURS, f"{where} line {index}: unknown legend colour {key!r}")
        expect(value_of(lines[index - 1]).strip(), f"{where} line {index}: empty legend text")


def check_record(record, where):
    name = value_of(record[1]).rstrip()
    expect(name and not name.startswith("*"), f"{where}: bad name {name!r}")
    expect(len(name) <= 40, f"{where}: name longer than 40 characters")
    number_in(value_of(record[2]).rstrip(), 0, 24, f"{where} right ascension")
    expect(float(value_of(record[2])) < 24, f"{where}: right ascension of 24 h")
    number_in(value_of(record[3]).rstrip(), -90, 90, f"{where} declination")
    number_in(value_of(record[4]).rstrip(), 0, 1e9, f"{where} distance")
    expect(value_of(record[5]) in COLOURS, f"{where}: unknown colour {value_of(record[5])!r}")
    for line in (record[6], record[7]):
        expect(value_of(line) in POLICIES, f"{where}: unknown policy {value_of(line)!r}")


def check_set_file(path, out_dir, expected_records=None):
    lines = read_crlf_lines(path)
    map_name = check_header(lines, path.name)
    first = check_legend(lines, path.name)
    body = lines[first:]
    expect(len(body) % 10 == 0, f"{path.name}: {len(body)} record lines, not a multiple of 10")
    count = len(body) // 10
    expect(0 < count <= MAX_RECORDS, f"{path.name}: {count} records")
    for i in range(count):
        check_record(body[10 * i: 10 * i + 10], f"{path.name} record {i + 1}")
    if expected_records is not None:
        expect(count == expected_records, f"{path.name}: {count} of {expected_records} records")
    warnings = []
    if map_name not in ("none", "None") and not (out_dir / f"{map_name}.txt").exists():
        warnings.append(f"{path.name}: map description {map_name}.txt not found (yet)")
    return count, warnings


def check_list_file(out_dir):
    path = out_dir / LIST_FILE
    lines = read_crlf_lines(path)
    expect(path.read_bytes().isascii(), f"{LIST_FILE}: not plain ASCII")
    expect(lines, f"{LIST_FILE}: no set named")
    for name in lines:
        expect(name and name == name.strip(), f"{LIST_FILE}: bad name {name!r}")
        expect((out_dir / f"{name}.txt").is_file(), f"{LIST_FILE}: {name}.txt missing")
    return lines


def check_precession():
    # Reference points: the north galactic pole of the B1950 galactic system and M31.
    cases = [((192.859508, 27.128336), (192.25, 27.4), 0.01),
             ((10.684708, 41.268750), (10.0, 40.9833), 0.03)]
    for (ra, dec), (ra_ref, dec_ref), tolerance in cases:
        ra_b, dec_b = j2000_to_b1950(ra, dec)
        expect(abs(ra_b - ra_ref) < tolerance and abs(dec_b - dec_ref) < tolerance,
               f"precession of ({ra}, {dec}) gave ({ra_b:.4f}, {dec_b:.4f})")


def check_all(out_dir, expected=None):
    check_precession()
    names = check_list_file(out_dir)
    warnings = []
    for name in names:
        count, more = check_set_file(out_dir / f"{name}.txt", out_dir,
                                     expected.get(name) if expected else None)
        warnings += more
        print(f"  {name}: {count} records")
    return warnings


# ---------------------------------------------------------------------------------------


def write_sets(sets, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for s in sets:
        expect(len(s.records) <= MAX_RECORDS, f"{s.name}: too many records")
        write_text(out_dir / f"{s.name}.txt", set_file_text(s), "utf-8")
    write_text(out_dir / LIST_FILE, "".join(s.name + EOL for s in sets), "ascii")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Write the sample galaxy sets.")
    parser.add_argument("--source", type=Path, default=DEFAULT_SOURCE_DIR,
                        help="folder of the reference tables (default: %(default)s)")
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT_DIR,
                        help="folder for the list and set files (default: %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="only check the files already in the output folder")
    args = parser.parse_args(argv)
    try:
        expected = None
        if not args.check:
            sets, skipped = build_sets(args.source)
            for entry in skipped:
                print(f"skipped (invalid numbers): {entry}")
            write_sets(sets, args.out)
            expected = {s.name: len(s.records) for s in sets}
            print(f"wrote {len(sets)} sets and {LIST_FILE} to {args.out}")
        for warning in check_all(args.out, expected):
            print(f"warning: {warning}")
    except (CheckError, OSError, KeyError, ValueError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    print("check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
