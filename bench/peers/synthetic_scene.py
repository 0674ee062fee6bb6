"""The renderer benchmark's synthetic full scene as plain numbers, for the peer scripts.

Same counts, same generator and seed, same camera rig and window as bench/bench_renderer.cpp,
so that each peer draws the scene our renderer draws. Standard library only.
"""

import math
import statistics
import time

GALAXIES = 5800
LEGEND_ROWS = 5800

# The window is 1306 x 855; the view lies under a 90-pixel panel strip.
WINDOW_WIDTH = 1306
WINDOW_HEIGHT = 855
STRIP_HEIGHT = 90
VIEW_WIDTH = WINDOW_WIDTH
VIEW_HEIGHT = WINDOW_HEIGHT - STRIP_HEIGHT

# Camera: 70 units behind a rig at (0, 0, 15), level, looking at the rig; the rig turns about
# the world z axis. Vertical angle of view 45 degrees over the full window height.
RIG_CENTRE = (0.0, 0.0, 15.0)
CAMERA_DISTANCE = 70.0
ANGLE_OF_VIEW = 45.0
NEAR_PLANE = 0.25
FAR_PLANE = 1000.0

PALETTE = [0xFF8B0000, 0xFFFF4500, 0xFFFF8C00, 0xFFB8860B, 0xFFFFD700, 0xFF9ACD32,
           0xFF008000, 0xFF008080, 0xFF1E90FF, 0xFF8A2BE2, 0xFF4B0082, 0xFF8B4513,
           0xFFB0E0E6, 0xFFFF69B4, 0xFFE9967A, 0xFF708090, 0xFF696969, 0xFF00008B]
SILVER = 0xFFC0C0C0
LABEL_COLOUR = (0.85, 0.85, 0.85)  # as our label material looks on the black background
GRID_COLOUR = (0.5, 0.5, 0.5)

# Sizes in scene units and, for the legend, in window pixels.
SPHERE_DIAMETER = 1.0
DROP_LINE_WIDTH = 0.1
LABEL_HEIGHT = 1.0
LABEL_FONT_PIXELS = 12      # our 1-unit labels are about 12 px tall at the rig's distance
LEGEND_SPHERE_PIXELS = 18
LEGEND_FONT_PIXELS = 12     # "Legend0001" fitted into 60 px, as ours lays it out
GRID_SIZE = 50.0
GRID_SPACING = 5.0


def rgb(argb):
    """An ARGB word as an (r, g, b) triple of floats in 0..1."""
    return (((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0)


def galaxies():
    """(x, y, z, palette index, label) for every galaxy, from the benchmark's LCG and seed."""
    seed = 12345

    def next_unit():
        nonlocal seed
        seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
        return (seed >> 8) / float(1 << 24)

    rows = []
    for i in range(GALAXIES):
        # Three draws in this order, as the C++ evaluates them.
        x = next_unit() * 40 - 20
        y = next_unit() * 40 - 20
        z = next_unit() * 25
        rows.append((x, y, z, i % len(PALETTE), "NGC %06d" % i))
    return rows


def label_position(x, y, z):
    """Where a galaxy's label is centred: one unit above the sphere's centre."""
    return (x, y, z + 1.0)


def legend_rows():
    """(sphere centre x, y, text left x, palette index, text) in window pixels, y down from the
    window's top, for every legend row; most of them lie below the window."""
    rows = []
    for k in range(1, LEGEND_ROWS + 1):
        y = 27 * k + 117
        rows.append((35, y, 52, k % len(PALETTE), "Legend%04d" % k))
    return rows


def camera_position(turn_degrees):
    """The camera's world position after the rig has turned `turn_degrees` about z."""
    a = math.radians(turn_degrees)
    cx, cy, cz = RIG_CENTRE
    return (cx + CAMERA_DISTANCE * math.sin(a), cy - CAMERA_DISTANCE * math.cos(a), cz)


def view_angle_and_centre():
    """The view's own vertical angle of view and the vertical shift of its centre, in half
    view heights (negative: down), for a view that shows the bottom VIEW_HEIGHT rows of a
    WINDOW_HEIGHT-row picture."""
    tan_half = math.tan(math.radians(ANGLE_OF_VIEW / 2))
    angle = 2 * math.degrees(math.atan(tan_half * VIEW_HEIGHT / WINDOW_HEIGHT))
    return angle, -STRIP_HEIGHT / VIEW_HEIGHT


def pixels_per_unit_at_rig():
    """Screen size of one scene unit at the rig's distance, in pixels."""
    tan_half = math.tan(math.radians(ANGLE_OF_VIEW / 2))
    return WINDOW_HEIGHT / (2 * tan_half * CAMERA_DISTANCE)


def time_turning_frames(draw_turn, frames, warmup):
    """Milliseconds of each of `frames` frames, the rig one degree further each frame, after
    `warmup` frames that are not counted. `draw_turn(degrees)` sets the camera and draws."""
    turn = 0
    for _ in range(warmup):
        turn += 1
        draw_turn(turn)
    times = []
    for _ in range(frames):
        turn += 1
        start = time.perf_counter()
        draw_turn(turn)
        times.append((time.perf_counter() - start) * 1000.0)
    return times


def print_figures(peer, first_ms, times, extra=""):
    """The figures in the table form bench_renderer prints, one line run.sh reads."""
    print("| %s: first frame | %.0f ms |" % (peer, first_ms))
    print("| %s: frame, full scene, camera turning | %.1f ms (median of %d) |"
          % (peer, statistics.median(times), len(times)))
    if extra:
        print("| %s: drawn with | %s |" % (peer, extra))
