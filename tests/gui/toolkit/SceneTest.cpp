/*
 * Tests Scene as the owner of objects and materials: handle lifetime and slot reuse, iteration in
 * creation order, per-kind properties, parenting rules, and the revision counters and change
 * listener that tell a renderer what changed. An Object is a handle whose id holds a slot index
 * plus a part that differs when the slot is reused. Calls through a released or null handle throw
 * StaleObjectError. Revision and LayoutRevision are kept per ObjectKind and MaterialRevision for
 * materials; one test compares them before and after single changes. The last test checks that
 * FitTextureLimit scales large pictures down to a size limit.
 */
#include "Scene.h"
#include "StaleObjectError.h"
#include "TextureLimit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tk;

namespace {

// Collects names through ForEach, whose visiting order is what the order checks test.
std::vector<QString> NamesInOrder(const Scene& scene) {
    std::vector<QString> names;
    scene.ForEach([&](ObjectId, const ObjectData& d) { names.push_back(d.Name); });
    return names;
}

} // namespace

TEST(Scene, ReleaseIsSafeOnceAndReusedSlotsGetNewHandles) {
    Scene scene;
    Object a = scene.Create(ObjectKind::Sphere, "a");
    Object b = scene.Create(ObjectKind::Cylinder, "b");
    Object c = scene.Create(ObjectKind::Text3D, "c");
    EXPECT_EQ(scene.Count(), 3);

    // Release returns true only for a live object; a repeat or the null id gives false instead of
    // throwing.
    EXPECT_TRUE(scene.Release(b));
    EXPECT_FALSE(scene.Release(b)) << "a second release must be a no-op";
    EXPECT_FALSE(scene.Release(ObjectId{})) << "the null handle";
    EXPECT_FALSE(b.IsAlive());
    EXPECT_THROW(b.Data(), StaleObjectError);
    EXPECT_THROW(b.SetPositionX(1), StaleObjectError);
    // A default-constructed Object is null and throws just as a released one does.
    EXPECT_THROW(Object().SetVisible(false), StaleObjectError);

    // d takes the slot b freed, but with a different id, so b stays dead and cannot reach d.
    Object d = scene.Create(ObjectKind::Sphere, "d");
    EXPECT_EQ(d.Id().Index, b.Id().Index) << "the freed slot is reused";
    EXPECT_NE(d.Id(), b.Id());
    EXPECT_FALSE(b.IsAlive()) << "an old handle must not reach the slot's new object";
    EXPECT_FALSE(scene.Release(b));
    EXPECT_TRUE(d.IsAlive());
    EXPECT_EQ(d.Width(), 1.0f) << "a reused slot starts from the defaults";

    // Creation order; the reused slot counts as created at its reuse.
    EXPECT_EQ(NamesInOrder(scene), (std::vector<QString>{"a", "c", "d"}));
    EXPECT_EQ(scene.Count(), 3);
    EXPECT_EQ(scene.Count(ObjectKind::Sphere), 2);
    EXPECT_EQ(scene.Count(ObjectKind::Cylinder), 0);
    // Find returns a handle equal to c, and a released object's name is no longer found.
    EXPECT_EQ(scene.Find("c"), c);
    EXPECT_TRUE(scene.Find("b").IsNull());
    a.SetName("a2");
    EXPECT_EQ(a.Name(), "a2");
}

// Releasing the even-numbered of 3000 objects leaves the odd ones, "1" to "2999", in order. The
// 1500 cones fill the freed slots, yet they come after those as the newest, so slot reuse must not
// change the iteration order.
TEST(Scene, ManyCreationsAndReleasesKeepOrderAndCounts) {
    Scene scene;
    std::vector<Object> objects;
    for (int i = 0; i < 3000; ++i)
        objects.push_back(scene.Create(ObjectKind::Sphere, QString::number(i)));
    for (int i = 0; i < 3000; i += 2)
        EXPECT_TRUE(scene.Release(objects[size_t(i)]));
    for (int i = 0; i < 1500; ++i)
        scene.Create(ObjectKind::Cone, QStringLiteral("new%1").arg(i));
    const std::vector<QString> names = NamesInOrder(scene);
    ASSERT_EQ(names.size(), 3000u);
    EXPECT_EQ(names.front(), "1");
    EXPECT_EQ(names[1499], "2999");
    EXPECT_EQ(names[1500], "new0");
    EXPECT_EQ(names.back(), "new1499");
}

// Checks the Text3D defaults, and that a value computed in double reads back as exactly its float
// conversion.
TEST(Scene, StoresValuesInSinglePrecisionExactlyAsGiven) {
    Scene scene;
    Object text = scene.Create(ObjectKind::Text3D);
    EXPECT_EQ(text.Width(), 3.0f);
    EXPECT_EQ(text.Height(), 2.0f);
    EXPECT_EQ(text.Depth(), 0.3f);
    EXPECT_TRUE(text.WordWrap());
    EXPECT_EQ(text.WrapMode(), WrapMode::Stretch);
    EXPECT_EQ(text.FontFamily(), "Default");

    const double x = 10.0 / 2.2; // computed in double, stored in float
    text.SetPosition(Point3F(x, -0.1, 1e-3));
    text.SetWidth(float(x));
    EXPECT_EQ(text.Position().X, float(x));
    EXPECT_EQ(text.Position().Y, float(-0.1));
    EXPECT_EQ(text.Width(), float(x));
    text.SetPositionZ(-0.0f);
    EXPECT_TRUE(std::signbit(text.Position().Z)) << "-0 replaces 0 so it reads back as stored";
}

// Setters for another kind's properties throw std::logic_error; the same setters work on a grid
// and on a light.
TEST(Scene, KindSpecificPropertiesBelongToTheirKind) {
    Scene scene;
    Object sphere = scene.Create(ObjectKind::Sphere);
    EXPECT_THROW(sphere.SetText("x"), std::logic_error);
    EXPECT_THROW(sphere.SetFrequency(5), std::logic_error);
    EXPECT_THROW(sphere.SetAngleOfView(30), std::logic_error);
    EXPECT_THROW(sphere.SetSpotCutOff(60), std::logic_error);
    Object grid = scene.Create(ObjectKind::Grid3D);
    grid.SetFrequency(5);
    grid.SetLineColor(0x50505050);
    EXPECT_EQ(grid.Frequency(), 5.0f);
    Object light = scene.Create(ObjectKind::Light);
    light.SetLightKind(LightKind::Spot);
    light.SetSpotCutOff(60);
    EXPECT_EQ(light.LightKind(), LightKind::Spot);
}

// SetParent rejects the object itself, its own child (which would close a cycle) and a released
// object. Releasing a parent moves its children to the root, and releasing the active camera
// clears the scene's active camera.
TEST(Scene, ParentsRejectCyclesAndOutliveNoChild) {
    Scene scene;
    Object rig = scene.Create(ObjectKind::Dummy);
    Object camera = scene.Create(ObjectKind::Camera, rig.Id());
    EXPECT_EQ(camera.Parent(), rig.Id());
    EXPECT_THROW(rig.SetParent(camera.Id()), std::invalid_argument);
    EXPECT_THROW(rig.SetParent(rig.Id()), std::invalid_argument);
    Object gone = scene.Create(ObjectKind::Dummy);
    scene.Release(gone);
    EXPECT_THROW(scene.Create(ObjectKind::Sphere, gone.Id()), std::invalid_argument);
    EXPECT_THROW(camera.SetParent(gone.Id()), std::invalid_argument);

    scene.SetActiveCamera(camera.Id());
    scene.Release(rig);
    EXPECT_TRUE(camera.IsAlive());
    EXPECT_TRUE(camera.Parent().IsNull()) << "children of a released object move to the root";
    scene.Release(camera);
    EXPECT_TRUE(scene.ActiveCamera().IsNull());
}

// Revision moves on any change to objects of a kind, LayoutRevision only on text, visibility and
// creation here. Turning the rig also moves the Camera revision, because its child camera moves
// with it. The same value again, a rename or a material colour moves neither.
TEST(Scene, RevisionsMoveOnlyForTheKindsAChangeAffects) {
    Scene scene;
    Object rig = scene.Create(ObjectKind::Dummy);
    scene.Create(ObjectKind::Camera, rig.Id());
    Object sphere = scene.Create(ObjectKind::Sphere);
    Object label = scene.Create(ObjectKind::Text3D);
    Material* material = scene.CreateMaterial("m");

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<ObjectKind> moved;       // Revision moves for exactly these kinds
        std::vector<ObjectKind> layoutMoved; // LayoutRevision moves for exactly these
    };
    const std::vector<Case> cases = {
        {"sphere moves", [&] { sphere.SetPositionX(2); }, {ObjectKind::Sphere}, {}},
        {"same value again", [&] { sphere.SetPositionX(2); }, {}, {}},
        {"label turns",
         [&] { label.SetRotationAngle(Point3F(270, 10, 0)); },
         {ObjectKind::Text3D},
         {}},
        {"label text", [&] { label.SetText("M31"); }, {ObjectKind::Text3D}, {ObjectKind::Text3D}},
        {"label hidden",
         [&] { label.SetVisible(false); },
         {ObjectKind::Text3D},
         {ObjectKind::Text3D}},
        {"rig turns: its camera moves",
         [&] { rig.SetRotationAngleY(5); },
         {ObjectKind::Dummy, ObjectKind::Camera},
         {}},
        {"material assigned",
         [&] { sphere.SetMaterialSource(material); },
         {ObjectKind::Sphere},
         {}},
        {"material colour", [&] { material->SetDiffuse(0xFF112233); }, {}, {}},
        {"rename", [&] { sphere.SetName("s"); }, {}, {}},
        {"create", [&] { scene.Create(ObjectKind::Cone); }, {ObjectKind::Cone}, {ObjectKind::Cone}},
    };
    // Snapshots every per-kind counter, applies the change, then requires a counter to differ for
    // exactly the listed kinds. The cases share one scene, so their order matters.
    for (const Case& c : cases) {
        std::array<quint64, ObjectKindCount> before{}, layoutBefore{};
        for (int k = 0; k < ObjectKindCount; ++k) {
            before[size_t(k)] = scene.Revision(ObjectKind(k));
            layoutBefore[size_t(k)] = scene.LayoutRevision(ObjectKind(k));
        }
        c.change();
        for (int k = 0; k < ObjectKindCount; ++k) {
            const ObjectKind kind = ObjectKind(k);
            const bool moved = std::find(c.moved.begin(), c.moved.end(), kind) != c.moved.end();
            const bool layoutMoved =
                std::find(c.layoutMoved.begin(), c.layoutMoved.end(), kind) != c.layoutMoved.end();
            EXPECT_EQ(scene.Revision(kind) != before[size_t(k)], moved) << c.what << " " << k;
            EXPECT_EQ(scene.LayoutRevision(kind) != layoutBefore[size_t(k)], layoutMoved)
                << c.what << " " << k;
        }
    }
}

// Setting shininess to 30, its default, leaves MaterialRevision unchanged, while a real change
// raises it. The listener is called once, however many changes follow, until AcknowledgeChanges;
// the next change then calls it again.
TEST(Scene, MaterialChangesAndListenerFireOncePerFrame) {
    Scene scene;
    int calls = 0;
    scene.SetChangeListener([&] { ++calls; });
    Material* m = scene.CreateMaterial("m");
    const quint64 materialRevision = scene.MaterialRevision();
    m->SetShininess(30); // the default: no change
    EXPECT_EQ(scene.MaterialRevision(), materialRevision);
    m->SetSpecular(0xFFFF0000);
    EXPECT_GT(scene.MaterialRevision(), materialRevision);
    scene.Create(ObjectKind::Sphere);
    EXPECT_EQ(calls, 1) << "one notification until the view acknowledges";
    scene.AcknowledgeChanges();
    scene.Create(ObjectKind::Sphere);
    EXPECT_EQ(calls, 2);
}

// MaterialRef only holds which material to hand out next; repointing it leaves earlier objects
// with theirs. Materials are indexed in creation order, so blue is 1.
TEST(Scene, MaterialReferenceRepointsWithoutChangingMadeObjects) {
    Scene scene;
    Material* red = scene.CreateMaterial("red");
    Material* blue = scene.CreateMaterial("blue");
    MaterialRef current(red);
    Object first = scene.Create(ObjectKind::Sphere);
    first.SetMaterialSource(current.Get());
    current.Set(blue);
    Object second = scene.Create(ObjectKind::Sphere);
    second.SetMaterialSource(current.Get());
    EXPECT_EQ(first.MaterialSource(), red);
    EXPECT_EQ(second.MaterialSource(), blue);
    EXPECT_EQ(scene.FindMaterial("blue"), blue);
    EXPECT_EQ(blue->Index(), 1);
}

// SetTexture keeps its own image, so refilling the caller's picture does not reach it.
// ClearTexture raises TextureRevision so users of the texture can tell it is gone.
TEST(Scene, MaterialKeepsItsOwnCopyOfTheTexture) {
    Scene scene;
    Material* plane = scene.CreateMaterial("plane");
    QImage picture(4, 4, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    plane->SetTexture(picture);
    const quint64 revision = plane->TextureRevision();
    picture.fill(Qt::blue);
    EXPECT_EQ(plane->Texture().pixelColor(0, 0), QColor(Qt::red));
    plane->ClearTexture();
    EXPECT_FALSE(plane->HasTexture());
    EXPECT_GT(plane->TextureRevision(), revision);
}

// For 1000×500 at limit 256, the longer side becomes 256 and the other 500·256/1000 = 128. A limit
// not below the longest side, or a limit of 0, returns the very same image, as the unchanged
// cacheKey shows.
TEST(TextureLimit, LargePicturesAreScaledDownKeepingTheirShape) {
    QImage wide(1000, 500, QImage::Format_RGBA8888);
    wide.fill(Qt::green);
    const QImage fitted = FitTextureLimit(wide, 256);
    EXPECT_EQ(fitted.size(), QSize(256, 128));
    EXPECT_EQ(fitted.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(QColor(fitted.pixel(100, 60)), QColor(Qt::green));
    // Pictures within the limit go to the texture as they are.
    EXPECT_EQ(FitTextureLimit(wide, 1000).cacheKey(), wide.cacheKey());
    EXPECT_EQ(FitTextureLimit(wide, 0).cacheKey(), wide.cacheKey());
}
