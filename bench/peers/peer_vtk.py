"""Times VTK drawing the renderer benchmark's synthetic full scene while the camera turns.

Run with Debian's python3 (python3-vtk9) under an X server (scripts/with-display.sh), so that
VTK draws through the same Mesa driver as our renderer:

    /usr/bin/python3 bench/peers/peer_vtk.py [--frames N] [--warmup N] [--png FILE]
                                             [--labels mapper|hierarchy|none] [--offscreen]
                                             [--sphere-resolution N]

What it draws, in a 1306 x 765 window without multisampling:
- 5,800 spheres: one glyph mapper instancing a triangle sphere of 16 x 12 facets
  (`--sphere-resolution`; ours are ray-cast, exactly round), coloured per galaxy;
- 5,800 drop lines: one poly data of 1-pixel line segments (ours are 0.1-unit flat strips);
- 5,800 labels "NGC 000123": by default one labeled data mapper, 12-pixel text facing the
  viewer; it draws them over the 3D scene without depth testing and at one size, where ours
  are depth tested and shrink with distance. `--labels hierarchy` places them through a label
  hierarchy with every label placed (no overlap culling);
- the fixed scene: the grid, the axis bars, the cone and the two axis texts;
- 5,800 legend rows: one 2D poly data of 18-pixel filled discs (ours are shaded balls)
  and one labeled data mapper in display coordinates for their texts.
The camera frames the view as ours does: the view is the bottom 765 rows of an 855-row
picture with a 45-degree vertical angle of view.
"""

import argparse
import math
import sys
import time

import vtk

import synthetic_scene as scene


def colour_array(name, indices):
    colours = vtk.vtkUnsignedCharArray()
    colours.SetName(name)
    colours.SetNumberOfComponents(3)
    for index in indices:
        r, g, b = scene.rgb(scene.PALETTE[index])
        colours.InsertNextTuple3(r * 255, g * 255, b * 255)
    return colours


def points_of(coordinates):
    points = vtk.vtkPoints()
    for p in coordinates:
        points.InsertNextPoint(*p)
    return points


def sphere_actor(rows, resolution):
    cloud = vtk.vtkPolyData()
    cloud.SetPoints(points_of((x, y, z) for x, y, z, _, _ in rows))
    cloud.GetPointData().SetScalars(colour_array("colour", (c for _, _, _, c, _ in rows)))
    ball = vtk.vtkSphereSource()
    ball.SetRadius(scene.SPHERE_DIAMETER / 2)
    ball.SetThetaResolution(resolution)
    ball.SetPhiResolution(max(resolution * 3 // 4, 4))
    mapper = vtk.vtkGlyph3DMapper()
    mapper.SetInputData(cloud)
    mapper.SetSourceConnection(ball.GetOutputPort())
    mapper.ScalingOff()
    mapper.SetColorModeToDirectScalars()
    actor = vtk.vtkActor()
    actor.SetMapper(mapper)
    return actor


def drop_line_actor(rows):
    coordinates = []
    for x, y, z, _, _ in rows:
        coordinates += [(x, y, 0.0), (x, y, z)]
    lines = vtk.vtkCellArray()
    for i in range(len(rows)):
        lines.InsertNextCell(2)
        lines.InsertCellPoint(2 * i)
        lines.InsertCellPoint(2 * i + 1)
    data = vtk.vtkPolyData()
    data.SetPoints(points_of(coordinates))
    data.SetLines(lines)
    data.GetCellData().SetScalars(colour_array("colour", (c for _, _, _, c, _ in rows)))
    mapper = vtk.vtkPolyDataMapper()
    mapper.SetInputData(data)
    mapper.SetScalarModeToUseCellData()
    mapper.SetColorModeToDirectScalars()
    actor = vtk.vtkActor()
    actor.SetMapper(mapper)
    actor.GetProperty().LightingOff()
    return actor


def text_property(pixels, justification):
    text = vtk.vtkTextProperty()
    text.SetFontSize(pixels)
    text.SetFontFamilyToArial()
    text.SetColor(*scene.LABEL_COLOUR)
    text.SetJustification(justification)
    text.SetVerticalJustificationToCentered()
    text.ShadowOff()
    text.BoldOff()
    return text


def labelled_points(coordinates, texts):
    data = vtk.vtkPolyData()
    data.SetPoints(points_of(coordinates))
    names = vtk.vtkStringArray()
    names.SetName("label")
    for text in texts:
        names.InsertNextValue(text)
    data.GetPointData().AddArray(names)
    return data


def label_actor(rows, how):
    data = labelled_points((scene.label_position(x, y, z) for x, y, z, _, _ in rows),
                           (name for _, _, _, _, name in rows))
    text = text_property(scene.LABEL_FONT_PIXELS, vtk.VTK_TEXT_CENTERED)
    if how == "hierarchy":
        hierarchy = vtk.vtkPointSetToLabelHierarchy()
        hierarchy.SetInputData(data)
        hierarchy.SetLabelArrayName("label")
        hierarchy.SetTextProperty(text)
        mapper = vtk.vtkLabelPlacementMapper()
        mapper.SetInputConnection(hierarchy.GetOutputPort())
        mapper.PlaceAllLabelsOn()
        mapper.UseDepthBufferOff()
    else:
        mapper = vtk.vtkLabeledDataMapper()
        mapper.SetInputData(data)
        mapper.SetLabelModeToLabelFieldData()
        mapper.SetFieldDataName("label")
        mapper.SetLabelTextProperty(text)
    actor = vtk.vtkActor2D()
    actor.SetMapper(mapper)
    return actor


def legend_actors():
    rows = scene.legend_rows()
    # Display coordinates run up from the view's bottom row; the legend's are window rows down
    # from the window's top.
    def up(window_y):
        return scene.WINDOW_HEIGHT - window_y

    # One filled 24-gon a row, coloured through its cell.
    corners = 24
    radius = scene.LEGEND_SPHERE_PIXELS / 2
    points = vtk.vtkPoints()
    polygons = vtk.vtkCellArray()
    for x, y, _, _, _ in rows:
        polygons.InsertNextCell(corners)
        for i in range(corners):
            a = 2 * math.pi * i / corners
            polygons.InsertCellPoint(points.InsertNextPoint(x + radius * math.cos(a),
                                                            up(y) + radius * math.sin(a), 0))
    discs = vtk.vtkPolyData()
    discs.SetPoints(points)
    discs.SetPolys(polygons)
    discs.GetCellData().SetScalars(colour_array("colour", (c for _, _, _, c, _ in rows)))
    disc_mapper = vtk.vtkPolyDataMapper2D()
    disc_mapper.SetInputData(discs)
    disc_mapper.SetScalarModeToUseCellData()
    disc_mapper.SetColorModeToDirectScalars()
    disc_actor = vtk.vtkActor2D()
    disc_actor.SetMapper(disc_mapper)

    texts = labelled_points(((x, up(y), 0.0) for _, y, x, _, _ in rows),
                            (text for _, _, _, _, text in rows))
    text_mapper = vtk.vtkLabeledDataMapper()
    text_mapper.SetInputData(texts)
    text_mapper.SetLabelModeToLabelFieldData()
    text_mapper.SetFieldDataName("label")
    text_mapper.SetCoordinateSystem(vtk.vtkLabeledDataMapper.DISPLAY)
    text_mapper.SetLabelTextProperty(text_property(scene.LEGEND_FONT_PIXELS, vtk.VTK_TEXT_LEFT))
    text_actor = vtk.vtkActor2D()
    text_actor.SetMapper(text_mapper)
    return [disc_actor, text_actor]


def fixed_actors():
    actors = []
    grid = vtk.vtkPolyData()
    half = scene.GRID_SIZE / 2
    steps = int(scene.GRID_SIZE / scene.GRID_SPACING)
    coordinates = []
    for i in range(steps + 1):
        t = -half + i * scene.GRID_SPACING
        coordinates += [(t, -half, 0), (t, half, 0), (-half, t, 0), (half, t, 0)]
    lines = vtk.vtkCellArray()
    for i in range(0, len(coordinates), 2):
        lines.InsertNextCell(2)
        lines.InsertCellPoint(i)
        lines.InsertCellPoint(i + 1)
    grid.SetPoints(points_of(coordinates))
    grid.SetLines(lines)
    grid_mapper = vtk.vtkPolyDataMapper()
    grid_mapper.SetInputData(grid)
    grid_actor = vtk.vtkActor()
    grid_actor.SetMapper(grid_mapper)
    grid_actor.GetProperty().SetColor(*scene.GRID_COLOUR)
    grid_actor.GetProperty().LightingOff()
    actors.append(grid_actor)

    silver = scene.rgb(scene.SILVER)
    # Axis bars: (centre, length, axis) as the benchmark places them.
    for centre, length, axis in [((0, 0, 0), 50, 0), ((-27.5, 0, 0), 50, 1),
                                 ((-27.5, 25, 0), 3, 0), ((-27.5, -25, 0), 3, 0)]:
        bar = vtk.vtkCylinderSource()  # along its y axis
        bar.SetRadius(0.05)
        bar.SetHeight(length)
        bar.SetResolution(12)
        mapper = vtk.vtkPolyDataMapper()
        mapper.SetInputConnection(bar.GetOutputPort())
        actor = vtk.vtkActor()
        actor.SetMapper(mapper)
        actor.SetPosition(*centre)
        if axis == 0:
            actor.RotateZ(90)
        actor.GetProperty().SetColor(*silver)
        actors.append(actor)
    cone = vtk.vtkConeSource()
    cone.SetCenter(25, 0, 0)
    cone.SetDirection(1, 0, 0)
    cone.SetResolution(24)
    cone_mapper = vtk.vtkPolyDataMapper()
    cone_mapper.SetInputConnection(cone.GetOutputPort())
    cone_actor = vtk.vtkActor()
    cone_actor.SetMapper(cone_mapper)
    cone_actor.GetProperty().SetColor(*silver)
    actors.append(cone_actor)
    for x, text in [(30, "to Vernal Equinox"), (-30, "50 Mpc")]:
        caption = vtk.vtkBillboardTextActor3D()
        caption.SetInput(text)
        caption.SetPosition(x, 0, 0)
        caption.GetTextProperty().ShallowCopy(text_property(scene.LABEL_FONT_PIXELS,
                                                            vtk.VTK_TEXT_CENTERED))
        actors.append(caption)
    return actors


def build_window(labels, offscreen, sphere_resolution=16):
    rows = scene.galaxies()
    renderer = vtk.vtkRenderer()
    renderer.SetBackground(0, 0, 0)
    actors = [sphere_actor(rows, sphere_resolution), drop_line_actor(rows)] + fixed_actors()
    if labels != "none":
        actors.append(label_actor(rows, labels))
    for actor in actors + legend_actors():
        renderer.AddActor(actor)

    camera = renderer.GetActiveCamera()
    angle, centre = scene.view_angle_and_centre()
    camera.SetViewAngle(angle)
    camera.SetWindowCenter(0.0, centre)
    camera.SetFocalPoint(*scene.RIG_CENTRE)
    camera.SetViewUp(0, 0, 1)

    window = vtk.vtkRenderWindow()
    window.SetSize(scene.VIEW_WIDTH, scene.VIEW_HEIGHT)
    window.SetMultiSamples(0)
    window.SetOffScreenRendering(1 if offscreen else 0)
    window.AddRenderer(renderer)

    def draw_turn(degrees):
        camera.SetPosition(*scene.camera_position(degrees))
        camera.SetViewUp(0, 0, 1)
        camera.SetClippingRange(scene.NEAR_PLANE, scene.FAR_PLANE)
        window.Render()

    return window, draw_turn


def save_png(window, path):
    grab = vtk.vtkWindowToImageFilter()
    grab.SetInput(window)
    grab.ReadFrontBufferOff()
    grab.Update()
    writer = vtk.vtkPNGWriter()
    writer.SetFileName(path)
    writer.SetInputConnection(grab.GetOutputPort())
    writer.Write()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--png", default="")
    parser.add_argument("--labels", choices=["mapper", "hierarchy", "none"], default="mapper")
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--sphere-resolution", type=int, default=16,
                        help="triangles around a sphere (its rings are 3/4 of this)")
    args = parser.parse_args(argv)

    start = time.perf_counter()
    window, draw_turn = build_window(args.labels, args.offscreen,
                                     max(args.sphere_resolution, 4))
    draw_turn(0)
    first = (time.perf_counter() - start) * 1000.0
    times = scene.time_turning_frames(draw_turn, max(args.frames, 1), max(args.warmup, 0))
    if args.png:
        save_png(window, args.png)
    scene.print_figures("VTK", first, times, "VTK %s, %s, labels: %s, sphere %d" % (
        vtk.vtkVersion.GetVTKVersion(), renderer_name(window), args.labels,
        args.sphere_resolution))
    return 0


def renderer_name(window):
    # The capabilities report names the GL renderer, e.g. "OpenGL renderer string: llvmpipe".
    for line in (window.ReportCapabilities() or "").splitlines():
        if "renderer string" in line:
            return line.split(":", 1)[1].strip()
    return "unknown GL renderer"


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
