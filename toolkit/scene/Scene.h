// Scene.h - the scene model: a pool of objects, the materials, and change counters.
//
// Plain data: no GL, no widgets, usable without a display. Objects live in slots that are
// reused through a free list, so creating and releasing one at a time costs no allocation
// beyond its strings. Handles (ObjectId) carry the slot's generation, which makes a handle
// to a released object detectably stale.
#pragma once

#include "Material.h"
#include "Object.h"
#include "ObjectData.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new object with the kind's defaults (a Text3D starts 3 x 2 x 0.3 with word wrap on,
    // everything else 1 x 1 x 1), visible, camera-projected, under `parent` (null: root).
    // Throws std::invalid_argument when `parent` is given but not live.
    Object Create(ObjectKind kind, ObjectId parent = {});
    Object Create(ObjectKind kind, const QString& name, ObjectId parent = {});

    // Releases a live object and returns true. A null or stale handle is a no-op returning
    // false, so a second release of the same handle is harmless. Children of a released
    // object move to the scene root; a released active camera leaves no active camera.
    bool Release(ObjectId id);
    bool Release(const Object& object) { return object.Owner() == this && Release(object.Id()); }

    bool IsAlive(ObjectId id) const;
    Object Get(ObjectId id) { return Object(this, id); }
    // The stored record; throws StaleObjectError for a handle that is not live. The
    // reference stays valid until the object is released.
    const ObjectData& Data(ObjectId id) const;
    // The first live object of that name in creation order, or a null handle.
    Object Find(const QString& name);

    int Count() const { return liveCount_; }
    int Count(ObjectKind kind) const { return kindCounts_[Slot(kind)]; }

    // Visits the live objects in creation order: fn(ObjectId, const ObjectData&). A slot
    // reused after a release counts as created at its reuse, so the order is the order in
    // which the live objects were created. Do not create or release objects inside fn.
    template <typename Fn> void ForEach(Fn&& fn) const {
        for (quint32 i = head_; i != kNoSlot; i = SlotAt(i).next)
            fn(ObjectId{i, SlotAt(i).generation}, SlotAt(i).data);
    }
    template <typename Fn> void ForEachOfKind(ObjectKind kind, Fn&& fn) const {
        for (quint32 i = head_; i != kNoSlot; i = SlotAt(i).next)
            if (SlotAt(i).data.Kind == kind)
                fn(ObjectId{i, SlotAt(i).generation}, SlotAt(i).data);
    }

    // Materials live as long as the scene; the pointers are stable.
    Material* CreateMaterial(const QString& name);
    int MaterialCount() const { return int(materials_.size()); }
    Material* MaterialAt(int index) const { return materials_.at(size_t(index)).get(); }
    Material* FindMaterial(const QString& name) const;

    // The camera the view draws with. Null or stale: the view falls back to a default.
    void SetActiveCamera(ObjectId camera);
    ObjectId ActiveCamera() const { return activeCamera_; }

    // Change counters. Revision(kind) moves on any change that alters how objects of that
    // kind are drawn (including a change of a parent's transform); LayoutRevision(kind) only
    // on creation, release, visibility, projection and text content, which change the set
    // of drawn items rather than their placement. ScreenOrderRevision moves when the set or
    // order of screen-projected objects changes. Renaming changes nothing drawn.
    quint64 Revision(ObjectKind kind) const { return revisions_[Slot(kind)]; }
    quint64 LayoutRevision(ObjectKind kind) const { return layoutRevisions_[Slot(kind)]; }
    quint64 MaterialRevision() const { return materialRevision_; }
    quint64 ScreenOrderRevision() const { return screenOrderRevision_; }

    // `listener` is called once on the first change after AcknowledgeChanges(); a view uses it
    // to schedule a repaint, then acknowledges when it has drawn. `destroyed` is called when
    // the scene goes, so that a view never reads a scene that no longer exists.
    void SetChangeListener(std::function<void()> listener, std::function<void()> destroyed = {}) {
        listener_ = std::move(listener);
        destroyed_ = std::move(destroyed);
    }
    void AcknowledgeChanges() { changePending_ = false; }
    bool ChangePending() const { return changePending_; }

    // Different for every scene made in this process, even one at a released scene's address:
    // a renderer that kept lists for another scene knows to start afresh.
    quint64 Serial() const { return serial_; }

  private:
    friend class Object;
    static constexpr quint32 kNoSlot = 0xFFFFFFFFu;
    static constexpr quint32 kChunkBits = 10;
    static constexpr quint32 kChunkSize = 1u << kChunkBits;

    struct SlotRecord {
        ObjectData data;
        quint32 generation = 1;
        bool alive = false;
        quint32 prev = kNoSlot; // creation order
        quint32 next = kNoSlot;
        quint32 nextFree = kNoSlot;
        quint32 childCount = 0;
        quint32 childKinds = 0; // kinds found below this object, one bit per kind
    };

    static int Slot(ObjectKind kind) { return int(kind); }
    SlotRecord& SlotAt(quint32 i) { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    const SlotRecord& SlotAt(quint32 i) const {
        return chunks_[i >> kChunkBits][i & (kChunkSize - 1)];
    }
    quint32 AcquireSlot();
    void LinkAtTail(quint32 i);
    void Unlink(quint32 i);
    void ApplyKindDefaults(ObjectData& data);
    void MoveChildrenToRoot(ObjectId parent);
    void AttachToParent(quint32 child, ObjectId parent);
    void DetachFromParent(quint32 child);
    void CheckParent(ObjectId child, ObjectId parent) const;

    // Used by Object's setters.
    ObjectData& Mutable(ObjectId id);
    void Touched(ObjectId id, bool layout);
    void ReParent(ObjectId id, ObjectId parent);
    void NotifyChange();

    std::vector<std::unique_ptr<SlotRecord[]>> chunks_;
    quint32 slotCount_ = 0;
    quint32 freeHead_ = kNoSlot;
    quint32 head_ = kNoSlot;
    quint32 tail_ = kNoSlot;
    int liveCount_ = 0;
    std::array<int, ObjectKindCount> kindCounts_{};
    std::array<quint64, ObjectKindCount> revisions_{};
    std::array<quint64, ObjectKindCount> layoutRevisions_{};
    quint64 materialRevision_ = 0;
    quint64 screenOrderRevision_ = 0;
    std::vector<std::unique_ptr<Material>> materials_;
    ObjectId activeCamera_;
    std::function<void()> listener_;
    std::function<void()> destroyed_;
    bool changePending_ = false;
    quint64 serial_;
};

} // namespace tk
