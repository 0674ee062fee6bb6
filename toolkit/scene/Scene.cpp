/*
 * Keeps the scene's objects in slots stored in chunks of 1024 records, reused through a free list
 * and linked in creation order by prev and next indices. A handle pairs a slot index with its
 * generation. Releasing bumps the generation, so older handles fail IsAlive. Each structural or
 * drawn change goes through Touched, which advances the revision counters of the object's kind and
 * of the kinds below it, then through NotifyChange. NotifyChange calls the listener once until
 * AcknowledgeChanges clears the flag.
 */
#include "Scene.h"

#include "StaleObjectError.h"

#include <stdexcept>

namespace tk {

namespace {

// Pre-incremented, so the first serial is 1 and never equals RenderLists' initial 0.
quint64 NextSerial() {
    static quint64 serial = 0;
    return ++serial;
}

} // namespace

Scene::Scene() : serial_(NextSerial()) {}

Scene::~Scene() {
    if (destroyed_)
        destroyed_();
}

Object Scene::Create(ObjectKind kind, ObjectId parent) {
    if (!parent.IsNull() && !IsAlive(parent))
        throw std::invalid_argument("The parent object no longer exists.");
    // The parent is checked before a slot is taken, so a rejected call leaves the pool unchanged.
    const quint32 i = AcquireSlot();
    SlotRecord& slot = SlotAt(i);
    slot.alive = true;
    slot.data.Kind = kind;
    ApplyKindDefaults(slot.data);
    // Linking at the tail makes the new object last in ForEach, including when a freed slot is
    // reused.
    LinkAtTail(i);
    ++liveCount_;
    ++kindCounts_[Slot(kind)];
    const ObjectId id{i, slot.generation};
    if (!parent.IsNull())
        AttachToParent(i, parent);
    // Runs after attaching, so the new object's kind and parent are already set.
    Touched(id, true);
    return Object(this, id);
}

Object Scene::Create(ObjectKind kind, const QString& name, ObjectId parent) {
    Object object = Create(kind, parent);
    SlotAt(object.Id().Index).data.Name = name;
    return object;
}

bool Scene::Release(ObjectId id) {
    if (!IsAlive(id))
        return false;
    SlotRecord& slot = SlotAt(id.Index);
    // Touched runs before the data is reset, while the kind, projection and childKinds still hold
    // the object's values.
    Touched(id, true);
    if (slot.childCount > 0)
        MoveChildrenToRoot(id);
    DetachFromParent(id.Index);
    if (activeCamera_ == id)
        activeCamera_ = ObjectId{};
    Unlink(id.Index);
    --liveCount_;
    --kindCounts_[Slot(slot.data.Kind)];
    // Clears the record so a reused slot starts from the defaults.
    slot.data = ObjectData{};
    slot.alive = false;
    slot.childKinds = 0;
    // Wrapping to 0 would make live handles look null, so 0 is skipped.
    if (++slot.generation == 0) // generation 0 is the null handle's
        slot.generation = 1;
    // Pushes onto the head of the free list, so the most recently freed slot is reused first.
    slot.nextFree = freeHead_;
    freeHead_ = id.Index;
    return true;
}

bool Scene::IsAlive(ObjectId id) const {
    // An index at or past slotCount_ was never handed out.
    if (id.IsNull() || id.Index >= slotCount_)
        return false;
    const SlotRecord& slot = SlotAt(id.Index);
    return slot.alive && slot.generation == id.Generation;
}

const ObjectData& Scene::Data(ObjectId id) const {
    if (!IsAlive(id))
        throw StaleObjectError();
    return SlotAt(id.Index).data;
}

ObjectData& Scene::Mutable(ObjectId id) {
    if (!IsAlive(id))
        throw StaleObjectError();
    return SlotAt(id.Index).data;
}

Object Scene::Find(const QString& name) {
    // A linear walk in creation order, so the first match is the oldest live object with that
    // name.
    for (quint32 i = head_; i != kNoSlot; i = SlotAt(i).next)
        if (SlotAt(i).data.Name == name)
            return Object(this, ObjectId{i, SlotAt(i).generation});
    return Object();
}

Material* Scene::CreateMaterial(const QString& name) {
    const int index = int(materials_.size());
    // Each material bumps the material revision and notifies through this callback when its values
    // change.
    materials_.emplace_back(new Material(index, name, [this] {
        ++materialRevision_;
        NotifyChange();
    }));
    ++materialRevision_;
    NotifyChange();
    return materials_.back().get();
}

Material* Scene::FindMaterial(const QString& name) const {
    for (const auto& material : materials_)
        if (material->Name() == name)
            return material.get();
    return nullptr;
}

void Scene::SetActiveCamera(ObjectId camera) {
    // Setting the same camera again bumps no revision and sends no notification.
    if (activeCamera_ == camera)
        return;
    activeCamera_ = camera;
    ++revisions_[Slot(ObjectKind::Camera)];
    NotifyChange();
}

quint32 Scene::AcquireSlot() {
    if (freeHead_ != kNoSlot) {
        const quint32 i = freeHead_;
        freeHead_ = SlotAt(i).nextFree;
        SlotAt(i).nextFree = kNoSlot;
        return i;
    }
    // kNoSlot marks end of list, so it can never be a slot index.
    if (slotCount_ == kNoSlot)
        throw std::length_error("The scene cannot hold more objects.");
    // A new chunk is allocated only when slotCount_ reaches the end of the last one. Records never
    // move, so references returned by Data stay valid.
    if ((slotCount_ >> kChunkBits) >= chunks_.size())
        chunks_.emplace_back(new SlotRecord[kChunkSize]);
    return slotCount_++;
}

void Scene::LinkAtTail(quint32 i) {
    SlotRecord& slot = SlotAt(i);
    slot.prev = tail_;
    slot.next = kNoSlot;
    if (tail_ != kNoSlot)
        SlotAt(tail_).next = i;
    else
        head_ = i;
    tail_ = i;
}

void Scene::Unlink(quint32 i) {
    SlotRecord& slot = SlotAt(i);
    if (slot.prev != kNoSlot)
        SlotAt(slot.prev).next = slot.next;
    else
        head_ = slot.next;
    if (slot.next != kNoSlot)
        SlotAt(slot.next).prev = slot.prev;
    else
        tail_ = slot.prev;
    slot.prev = slot.next = kNoSlot;
}

void Scene::ApplyKindDefaults(ObjectData& data) {
    if (data.Kind == ObjectKind::Text3D) {
        data.Width = 3.0f;
        data.Height = 2.0f;
        data.Depth = 0.3f;
    }
}

void Scene::CheckParent(ObjectId child, ObjectId parent) const {
    if (parent.IsNull())
        return;
    if (!IsAlive(parent))
        throw std::invalid_argument("The parent object no longer exists.");
    // Walks from the proposed parent up to the root. Meeting the child there would create a cycle.
    for (ObjectId up = parent; !up.IsNull(); up = SlotAt(up.Index).data.Parent)
        if (up == child)
            throw std::invalid_argument("An object cannot be placed below itself.");
}

void Scene::AttachToParent(quint32 child, ObjectId parent) {
    SlotRecord& slot = SlotAt(child);
    slot.data.Parent = parent;
    ++SlotAt(parent.Index).childCount;
    // Every ancestor learns which kinds hang below it, so that moving it marks those kinds
    // as changed. Bits are never cleared: a stale bit only costs a spare rebuild.
    const quint32 kinds = slot.childKinds | (1u << Slot(slot.data.Kind));
    for (ObjectId up = parent; !up.IsNull(); up = SlotAt(up.Index).data.Parent)
        SlotAt(up.Index).childKinds |= kinds;
}

void Scene::DetachFromParent(quint32 child) {
    SlotRecord& slot = SlotAt(child);
    if (!slot.data.Parent.IsNull())
        --SlotAt(slot.data.Parent.Index).childCount;
    slot.data.Parent = ObjectId{};
}

void Scene::MoveChildrenToRoot(ObjectId parent) {
    // Scans the whole creation list, so releasing a parent costs time linear in the scene size.
    for (quint32 i = head_; i != kNoSlot; i = SlotAt(i).next) {
        if (SlotAt(i).data.Parent == parent) {
            DetachFromParent(i);
            Touched(ObjectId{i, SlotAt(i).generation}, true);
        }
    }
}

void Scene::ReParent(ObjectId id, ObjectId parent) {
    CheckParent(id, parent);
    // Reparenting to the current parent bumps no counter.
    if (SlotAt(id.Index).data.Parent == parent)
        return;
    Touched(id, true);
    DetachFromParent(id.Index);
    if (!parent.IsNull())
        AttachToParent(id.Index, parent);
    Touched(id, true);
}

void Scene::Touched(ObjectId id, bool layout) {
    const SlotRecord& slot = SlotAt(id.Index);
    const int kind = Slot(slot.data.Kind);
    ++revisions_[kind];
    if (layout)
        ++layoutRevisions_[kind];
    // Only layout changes to screen-projected objects move the screen order.
    if (slot.data.Projection == Projection::Screen && layout)
        ++screenOrderRevision_;
    // Bumps each kind recorded below this object, so moving a parent marks its descendants' kinds
    // as changed.
    for (int k = 0; k < ObjectKindCount; ++k) {
        if (slot.childKinds & (1u << k)) {
            ++revisions_[k];
            if (layout)
                ++layoutRevisions_[k];
        }
    }
    NotifyChange();
}

void Scene::NotifyChange() {
    // Repeated changes before an acknowledgement cause a single listener call.
    if (changePending_)
        return;
    changePending_ = true;
    if (listener_)
        listener_();
}

} // namespace tk
