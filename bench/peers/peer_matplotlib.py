"""Times matplotlib (mplot3d, Agg) drawing the renderer benchmark's synthetic full scene while
the camera turns.

    /usr/bin/python3 bench/peers/peer_matplotlib.py [--frames N] [--warmup N] [--png FILE]
                                                    [--labels text|none]

What it draws, on a 1306 x 765 pixel Agg canvas (no display needed, no GL):
- 5,800 spheres: one 3D scatter of filled circles about one scene unit across at the rig's
  distance, not shaded and not shrinking with distance (ours are lit balls in perspective);
- 5,800 drop lines: one 3D line collection, 1.5 pixels wide;
- 5,800 labels: one 3D text artist each, 12-pixel text facing the viewer at one size;
- the fixed scene: the grid, the axis bars as 3D lines, the cone as a marker and the two axis
  texts;
- 5,800 legend rows: one scatter of 18-pixel discs and one figure text each, in window pixels.
mplot3d sorts whole artists, not pixels, so spheres, lines and texts overlap in artist order
rather than by depth; its perspective (elevation 0, azimuth turning one degree a frame, focal
length from our 45-degree angle of view) frames the scene close to ours but not exactly: it
fits the data box to the axes instead of placing a camera 70 units out.
"""

import argparse
import math
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the backend must be chosen first)
from matplotlib.collections import CircleCollection  # noqa: E402
from matplotlib.transforms import IdentityTransform  # noqa: E402
from mpl_toolkits.mplot3d.art3d import Line3DCollection  # noqa: E402

import synthetic_scene as scene  # noqa: E402

DPI = 100
ZOOM = 1.9


def pixels_to_points(pixels):
    return pixels * 72.0 / DPI


def add_galaxies(ax, rows, labels):
    colours = [scene.rgb(scene.PALETTE[c]) for _, _, _, c, _ in rows]
    ball = pixels_to_points(scene.SPHERE_DIAMETER * scene.pixels_per_unit_at_rig())
    ax.scatter([r[0] for r in rows], [r[1] for r in rows], [r[2] for r in rows],
               s=ball * ball, c=colours, depthshade=False, linewidths=0)
    segments = [[(x, y, 0.0), (x, y, z)] for x, y, z, _, _ in rows]
    ax.add_collection3d(Line3DCollection(segments, colors=colours,
                                         linewidths=pixels_to_points(1.5)))
    if labels == "text":
        for x, y, z, _, name in rows:
            ax.text(*scene.label_position(x, y, z), name, color=scene.LABEL_COLOUR,
                    fontsize=pixels_to_points(scene.LABEL_FONT_PIXELS), ha="center",
                    va="center")


def add_fixed_scene(ax):
    half = scene.GRID_SIZE / 2
    steps = int(scene.GRID_SIZE / scene.GRID_SPACING)
    grid = []
    for i in range(steps + 1):
        t = -half + i * scene.GRID_SPACING
        grid += [[(t, -half, 0), (t, half, 0)], [(-half, t, 0), (half, t, 0)]]
    ax.add_collection3d(Line3DCollection(grid, colors=[scene.GRID_COLOUR], linewidths=0.7))
    silver = scene.rgb(scene.SILVER)
    bars = [[(-25, 0, 0), (25, 0, 0)], [(-27.5, -25, 0), (-27.5, 25, 0)],
            [(-29, 25, 0), (-26, 25, 0)], [(-29, -25, 0), (-26, -25, 0)]]
    ax.add_collection3d(Line3DCollection(bars, colors=[silver], linewidths=1.5))
    ax.scatter([25], [0], [0], marker=">", s=100, c=[silver], depthshade=False)
    for x, text in [(30, "to Vernal Equinox"), (-30, "50 Mpc")]:
        ax.text(x, 0, 0, text, color=scene.LABEL_COLOUR, ha="center", va="center",
                fontsize=pixels_to_points(scene.LABEL_FONT_PIXELS))


def add_legend(fig):
    # Figure fractions run up from the view's bottom row; the legend's are window rows down
    # from the window's top, 90 of them above the view.
    def fraction(x, window_y):
        return x / scene.VIEW_WIDTH, (scene.WINDOW_HEIGHT - window_y) / scene.VIEW_HEIGHT

    rows = scene.legend_rows()
    disc = pixels_to_points(scene.LEGEND_SPHERE_PIXELS)
    centres = [fraction(x, y) for x, y, _, _, _ in rows]
    fig.add_artist(CircleCollection([disc * disc] * len(rows), offsets=centres,
                                    offset_transform=fig.transFigure,
                                    transform=IdentityTransform(), linewidths=0,
                                    facecolors=[scene.rgb(scene.PALETTE[c])
                                                for _, _, _, c, _ in rows]))
    for _, y, x, _, text in rows:
        fig.text(*fraction(x, y), text, color=scene.LABEL_COLOUR, ha="left", va="center",
                 fontsize=pixels_to_points(scene.LEGEND_FONT_PIXELS))


def build_figure(labels):
    fig = plt.figure(figsize=(scene.VIEW_WIDTH / DPI, scene.VIEW_HEIGHT / DPI), dpi=DPI,
                     facecolor="black")
    # The axes span the whole 855-row picture, of which the figure shows the bottom 765 rows,
    # so that the horizon lies where ours does.
    ax = fig.add_axes([0, 0, 1, scene.WINDOW_HEIGHT / scene.VIEW_HEIGHT], projection="3d",
                      facecolor="black")
    ax.set_axis_off()
    add_galaxies(ax, scene.galaxies(), labels)
    add_fixed_scene(ax)
    add_legend(fig)
    ax.set_xlim(-25, 25)
    ax.set_ylim(-25, 25)
    ax.set_zlim(0, 30)
    # mplot3d fits the box into the axes; this zoom brings the galaxies to about the size
    # they have in our view.
    ax.set_box_aspect((50, 50, 30), zoom=ZOOM)
    focal = 1 / math.tan(math.radians(scene.ANGLE_OF_VIEW / 2))
    ax.set_proj_type("persp", focal_length=focal)

    def draw_turn(degrees):
        # Azimuth -90 looks along +y, as the rig does before it turns.
        ax.view_init(elev=0, azim=-90 + degrees)
        fig.canvas.draw()

    return fig, draw_turn


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--png", default="")
    parser.add_argument("--labels", choices=["text", "none"], default="text")
    args = parser.parse_args(argv)

    start = time.perf_counter()
    fig, draw_turn = build_figure(args.labels)
    draw_turn(0)
    first = (time.perf_counter() - start) * 1000.0
    times = scene.time_turning_frames(draw_turn, max(args.frames, 1), max(args.warmup, 0))
    if args.png:
        fig.savefig(args.png, dpi=DPI, facecolor="black")
    scene.print_figures("matplotlib", first, times, "matplotlib %s, Agg, labels: %s" % (
        matplotlib.__version__, args.labels))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
