// Picking, the facts of a picked galaxy, the selection and the search, on the scene model
// without a display.
#include "GalaxyPicking.h"
#include "GalaxyFacts.h"
#include "GalaxySearch.h"
#include "GalaxySelection.h"
#include "ViewerTestSupport.h"

#include <Picking.h>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Raw positions (0, 0, 0), (10, 0, 0) and (0, 10, 0) Mly: scene (-20, -20, 0), (20, -20, 0)
// and (-20, 20, 0), spheres 3 units across.
SetFileBuilder Corners() {
    SetFileBuilder set;
    set.header[6] = "Mpc"; // read in Mpc, shown in Mly
    set.header[11] = "8";
    set.Legend({ValueLine("Red", "Red ones")})
        .Record("Origin", "0", "0", "0", "Red", "always", "never")
        .Record("East", "0", "0", "3.066", "Green", "always", "follow")
        .Record("*", "6", "0", "3.066", "Red", "always", "always");
    return set;
}

class GalaxyPicking : public ViewerTest {
  protected:
    void SetUp() override { Render("corners", Corners()); }
    QVector3D Centre(int i) const {
        const tk::Point3F p = viewer->Built().GalaxySpheres[i].Position();
        return {p.X, p.Y, p.Z};
    }
};

// The normal view below the panel, and the same view above a status line.
const struct Geometry {
    const char* what;
    QSize size;
    int offset, below;
} Geometries[] = {{"full view", {1306, 765}, 90, 0}, {"status line", {1306, 743}, 90, 22}};

TEST_F(GalaxyPicking, ThePixelsOfASpherePickItsGalaxyAndTheNearestWins) {
    // The third sphere moved straight behind the first, as seen from the start camera.
    const tk::ViewGeometry start = tk::ComputeViewGeometry(viewer->Scene(), {1306, 765}, 90);
    const QVector3D behind = start.CameraPosition + (Centre(0) - start.CameraPosition) * 1.5f;
    tk::Object hidden = viewer->Built().GalaxySpheres[2];
    hidden.SetPosition({behind.x(), behind.y(), behind.z()});

    for (const Geometry& g : Geometries) {
        SCOPED_TRACE(g.what);
        const tk::ViewGeometry view =
            tk::ComputeViewGeometry(viewer->Scene(), g.size, g.offset, g.below);
        auto pick = [&](QVector3D world) {
            return PickGalaxy(viewer->Built(), view, view.ProjectToWindow(world));
        };
        // World x is the picture's horizontal at the start view: points on a sphere's
        // outline lie 1.5 units to its side.
        for (int i : {0, 1}) {
            EXPECT_EQ(pick(Centre(i)), i);
            EXPECT_EQ(pick(Centre(i) + QVector3D(1.4f, 0, 0)), i) << "inside the outline";
            EXPECT_EQ(pick(Centre(i) + QVector3D(-1.4f, 0, 0)), i);
            EXPECT_EQ(pick(Centre(i) + QVector3D(1.7f, 0, 0)), -1) << "beside it";
        }
        EXPECT_EQ(pick(Centre(2)), 0) << "the nearer sphere covers the one behind";
        EXPECT_EQ(pick({0, 0, 30}), -1);
    }
}

TEST_F(GalaxyPicking, FactsNameDistancePlaceAndLegend) {
    struct Case {
        int galaxy;
        GalaxyFacts expected;
    };
    const Case cases[] = {
        {0, {"Origin", "0 Mly", "", "Red ones"}}, // no direction at the observer
        {1, {"East", "10 Mly", "RA 0.000 h, Dec +0.000°", ""}},
        {2, {"galaxy 3", "10 Mly", "RA 6.000 h, Dec +0.000°", "Red ones"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.galaxy);
        const GalaxyFacts facts = FactsOf(viewer->Set(), viewer->Built(), c.galaxy);
        EXPECT_EQ(facts.Name, c.expected.Name);
        EXPECT_EQ(facts.Distance, c.expected.Distance);
        EXPECT_EQ(facts.Position, c.expected.Position);
        EXPECT_EQ(facts.Legend, c.expected.Legend);
    }
    EXPECT_EQ(StatusText(FactsOf(viewer->Set(), viewer->Built(), 2)),
              "galaxy 3  ·  10 Mly  ·  RA 6.000 h, Dec +0.000°  ·  Red ones");

    // The north galactic pole (RA 192.25°, Dec 27.4°) in a set shown in galactic
    // coordinates.
    SetFileBuilder pole;
    pole.header[8] = "Galactic";
    pole.Record("Pole", "12.81666667", "27.4", "16.5");
    Render("pole", pole);
    const GalaxyFacts facts = FactsOf(viewer->Set(), viewer->Built(), 0);
    EXPECT_EQ(facts.Distance, "16.5 Mly");
    EXPECT_TRUE(facts.Position.endsWith("b +90.00°")) << facts.Position.toStdString();
}

TEST_F(GalaxyPicking, ASelectedLabelShowsWhateverItsSwitchSaysUntilCleared) {
    GalaxySelection selection(viewer->Built(), viewer->Set(), viewer->Switches());
    auto label = [&](int i) { return viewer->Built().GalaxyLabels[i].Visible(); };
    selection.Select(0); // label "never"
    EXPECT_TRUE(label(0));
    EXPECT_EQ(selection.Sphere(), viewer->Built().GalaxySpheres[0].Id());
    selection.Select(1); // another one: the first goes back
    EXPECT_FALSE(label(0));
    viewer->BtnLabelsOnOffClick(); // the switch hides the "follow" label ...
    EXPECT_FALSE(label(1));
    selection.KeepLabelShown(); // ... and the window shows it again after the handler
    EXPECT_TRUE(label(1));
    selection.Clear();
    EXPECT_FALSE(label(1)) << "back to what the switch says";
    EXPECT_TRUE(label(2));

    selection.Select(0);
    viewer->BtnRenderClick("corners"); // a render replaces every galaxy
    selection.KeepLabelShown();
    EXPECT_FALSE(selection.HasSelection());
    EXPECT_TRUE(selection.Sphere().IsNull());
    EXPECT_FALSE(label(0)) << "the new scene's label as its own setting says";
}

TEST(GalaxySearch, NamesContainingTheTextInAnyCase) {
    auto set = std::make_unique<GalaxySet>();
    const QStringList names = {"Leo I", "LEO II", "M 31", "Cleo", "Leo T"};
    for (int i = 0; i < names.size(); ++i)
        set->Name[size_t(i)] = names[i];
    struct Case {
        const char* text;
        int count;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"leo", 5, {0, 1, 3, 4}},
        {"LeO i", 5, {0, 1}},
        {"leo", 4, {0, 1, 3}}, // only the built galaxies
        {"", 5, {}},
        {"andromeda", 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindGalaxies(*set, c.count, QString::fromUtf8(c.text)), c.expected) << c.text;
}

} // namespace
