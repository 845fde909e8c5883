/*
 * Carries scene objects from creation to release and makes their components' life-cycle calls.
 * objects_ owns the memory; the root lists and each object's children list hold plain pointers
 * that Attach and Detach keep in step. A staged object gets no calls until MakeLive, while a live,
 * active one gets them as its components are added. Destruction is queued first and carried out by
 * ProcessDestruction, which frees memory after the calls are done. Changes that can affect who
 * gets frame calls set callListsDirty_.
 */
#include "platform/core/world.hpp"

#include <algorithm>

#include "platform/system/log.hpp"

namespace ember {

World::World(Log& log) : log_(log), scheduler_(log) {}

// Runs in the destructor's body, while the clock, scheduler and lists are still there for the
// destroy calls to use.
World::~World() { DestroyEverything(); }

void World::DestroyEverything() {
    for (SceneObject* root : roots_) MarkForDestruction(*root);
    for (SceneObject* root : keptRoots_) MarkForDestruction(*root);
    for (SceneObject* root : stagedRoots_) MarkForDestruction(*root);
    ProcessDestruction();
}

void World::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool live) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    // Must be set before Attach, which uses it to choose between the staged list and the running
    // ones.
    object.live_ = live;
    Attach(object, parent);
    object.activeInScene_ = object.activeSelf_ && (!parent || parent->activeInScene_);
    return object;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    // A child of a staged object is staged too, so it goes live together with its root.
    return NewObject(std::move(name), parent, parent ? !parent->IsStaged() : true);
}

SceneObject& World::CreateStagedObject(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, false);
}

// Expects an object that is in no list, either new or just detached; otherwise it would be listed
// twice.
void World::Attach(SceneObject& object, SceneObject* parent) {
    object.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&object);
        // The whole subtree joins the parent's side (kept or scene), or a descendant moved out later
        // would land on the wrong one.
        SetPersistent(object, parent->persistent_);
    } else if (!object.live_) {
        // Staging is checked before persistence: a kept root that is still staged waits here, and
        // MakeLive moves it to keptRoots_.
        stagedRoots_.push_back(&object);
    } else if (object.persistent_) {
        keptRoots_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    callListsDirty_ = true;
}

// A root is in one of three lists; erasing from the other two does nothing, so its flags need not
// be consulted.
void World::Detach(SceneObject& object) {
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
    } else {
        std::erase(roots_, &object);
        std::erase(keptRoots_, &object);
        std::erase(stagedRoots_, &object);
    }
    object.parent_ = nullptr;
    callListsDirty_ = true;
}

void World::MakeLive(const std::vector<SceneObject*>& stagedRoots) {
    std::vector<SceneObject*> madeLive;
    for (SceneObject* root : stagedRoots) {
        // Skips objects that are already live, and children, which go live with their root.
        if (!root->IsStaged() || root->parent_) continue;
        std::erase(stagedRoots_, root);
        RecomputeActiveFlags(*root);
        MarkLive(*root);
        (root->persistent_ ? keptRoots_ : roots_).push_back(root);
        madeLive.push_back(root);
    }
    callListsDirty_ = true;
    // Calls start after the loop has made every accepted root live and listed it, so a creation
    // call in the first root can already find objects in the last.
    for (SceneObject* root : madeLive) RunActivationCallsTree(*root);
}

// Goes parent first, because a child's result depends on its parent's new flag. Unlike
// UpdateActiveFlags, it visits the whole subtree even where a flag is unchanged.
void World::RecomputeActiveFlags(SceneObject& object) {
    object.activeInScene_ = object.activeSelf_ && (!object.parent_ || object.parent_->activeInScene_);
    for (SceneObject* child : object.children_) RecomputeActiveFlags(*child);
}

void World::RunActivationCallsTree(SceneObject& object) {
    if (!object.activeInScene_ || !object.IsAlive()) return;
    RunActivationCalls(object);
    // Works on a copy, since the calls may add, move or remove children. A child that has left
    // this parent by its turn is skipped.
    std::vector<SceneObject*> children = object.children_;
    for (SceneObject* child : children) {
        if (child->parent_ == &object) RunActivationCallsTree(*child);
    }
}

void World::MarkLive(SceneObject& object) {
    object.live_ = true;
    for (SceneObject* child : object.children_) MarkLive(*child);
}

void World::OnComponentAdded(Component& component) {
    callListsDirty_ = true;
    SceneObject& object = component.GetObject();
    // On a staged or inactive object the calls are put off until RunActivationCalls.
    if (object.IsStaged() || !object.ActiveInScene()) return;
    // Set before the call, so that an activation triggered from inside OnCreate does not create
    // the component again.
    component.created_ = true;
    component.OnCreate();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) unstarted_.push_back(behaviour);
    // Checked again after OnCreate, which may have disabled the component or switched off its
    // object.
    if (component.enabled_ && object.ActiveInScene() && component.IsAlive()) EnableComponent(component);
}

void World::EnableComponent(Component& component) {
    // enableCalled_ pairs the calls: OnEnable and OnDisable alternate, however many causes
    // overlap. A component disabled on its own and then deactivated with its object gets one
    // OnDisable.
    if (component.enableCalled_) return;
    component.enableCalled_ = true;
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    component.OnDisable();
}

void World::RefreshActivation(SceneObject& object) {
    // Flags of the whole subtree first, so the calls below see the hierarchy as it now is (a parent's
    // create call finds its children's components).
    std::vector<SceneObject*> changed;
    UpdateActiveFlags(object, changed);
    // On a staged object the flags are updated but no calls are made.
    if (changed.empty() || object.IsStaged()) return;
    // One value serves for the whole list, because the changed objects all flip the same way as
    // the top one.
    bool active = object.activeInScene_;
    for (SceneObject* o : changed) {
        // A call above may have switched or moved this one again; that change made its own calls.
        if (!o->IsAlive() || o->activeInScene_ != active) continue;
        if (active) {
            RunActivationCalls(*o);
        } else {
            RunDeactivationCalls(*o);
        }
    }
}

void World::UpdateActiveFlags(SceneObject& object, std::vector<SceneObject*>& changed) {
    bool active = object.activeSelf_ && (!object.parent_ || object.parent_->activeInScene_);
    // An unchanged flag ends the descent, since nothing below can change either. When a parent is
    // switched on above a child that is itself switched off, the child stays inactive and its
    // subtree is not visited.
    if (active == object.activeInScene_) return;
    object.activeInScene_ = active;
    changed.push_back(&object);
    for (SceneObject* child : object.children_) UpdateActiveFlags(*child, changed);
}

void World::RunActivationCalls(SceneObject& object) {
    if (!object.activeInScene_ || object.IsStaged()) return;
    // Index loop: a creation call may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!component.IsAlive()) continue;
        // Creation happens once, at the first activation; later ones reach only the enable step.
        if (!component.created_) {
            component.created_ = true;
            component.OnCreate();
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) unstarted_.push_back(behaviour);
        }
        if (component.enabled_ && object.activeInScene_) EnableComponent(component);
    }
    callListsDirty_ = true;
}

void World::RunDeactivationCalls(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        DisableComponent(component);
        // Routines are stopped here and not in DisableComponent, so disabling a single component
        // does not stop its routines by this path.
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) scheduler_.StopAllOf(*behaviour);
    }
}

void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->persistent_) return;
    SetPersistent(*root, true);
    // A staged root is not in roots_, so nothing is moved; its persistent flag makes MakeLive list
    // it as kept.
    if (std::erase(roots_, root) > 0) keptRoots_.push_back(root);
    callListsDirty_ = true;
}

void World::SetPersistent(SceneObject& object, bool persistent) {
    object.persistent_ = persistent;
    for (SceneObject* child : object.children_) SetPersistent(*child, persistent);
}

// Kept and staged roots are not queued, so a scene still being built survives the switch. The
// destroyed objects are freed before this returns, so pointers to them must not be used
// afterwards.
void World::ClearScene() {
    std::vector<SceneObject*> roots = roots_;
    for (SceneObject* root : roots) MarkForDestruction(*root);
    ProcessDestruction();
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    // With game time 10 and a delay of 2.5, the object is due at 12.5. A zero or negative delay
    // queues it at once.
    if (delaySeconds > 0) {
        scheduler_.DestroyLater(object, clock_.GameTime() + delaySeconds);
        return;
    }
    MarkForDestruction(object);
}

void World::Destroy(Component& component) {
    if (&component == &component.GetObject().GetTransform()) {
        log_.Error("object \"" + component.GetObject().Path() + "\": its transform cannot be destroyed");
        return;
    }
    // Searches the queue because a component has no mark of its own, as objects do in
    // MarkForDestruction.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) ==
        componentDestroyQueue_.end()) {
        componentDestroyQueue_.push_back(&component);
    }
}

void World::MarkForDestruction(SceneObject& object) {
    // The mark keeps an object from being queued twice. Until its turn in ProcessDestruction it
    // stays alive and attached.
    if (object.markedForDestruction_ || !object.IsAlive()) return;
    object.markedForDestruction_ = true;
    destroyQueue_.push_back(&object);
}

void World::ProcessDestruction() {
    // Destroy calls may ask for more destruction; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out before the loop because destroy calls may add to it; new entries
        // are handled in the next round.
        std::vector<Component*> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* component : components) DestroyComponentNow(*component);
        std::vector<SceneObject*> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* object : objects) DestroyTree(*object);
    }
    // Freed only after the queues are empty, so queued pointers stay readable. If a parent and its
    // child are both queued, the second visit finds the child dead and returns.
    FreeDestroyed();
}

void World::DestroyComponentNow(Component& component) {
    if (!component.IsAlive() || !component.GetObject().IsAlive()) return;
    DisableComponent(component);
    // A component that was never created, for example on an object that was never active, gets no
    // OnDestroy.
    if (component.created_) component.OnDestroy();
    // Comes after OnDestroy, so that anything that call scheduled is forgotten too.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) scheduler_.ForgetOwner(*behaviour);
    component.MarkDead();
    freeNeeded_ = true;
    callListsDirty_ = true;
}

void World::DestroyTree(SceneObject& object) {
    if (!object.IsAlive()) return;
    std::vector<SceneObject*> tree;
    // The tree is listed before any call runs, so an object moved out of it by a call is still
    // destroyed.
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        tree.push_back(&o);
        for (SceneObject* child : o.children_) collect(*child);
    };
    collect(object);
    // OnDisable runs for the whole tree before the first OnDestroy, so no component is destroyed
    // while another is still waiting to be disabled.
    for (SceneObject* o : tree) {
        for (auto& component : o->components_) DisableComponent(*component);
    }
    for (SceneObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& component = *o->components_[i];
            // The alive check passes over components already destroyed on their own but not yet
            // freed.
            if (component.created_ && component.IsAlive()) component.OnDestroy();
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) scheduler_.ForgetOwner(*behaviour);
            component.MarkDead();
        }
    }
    // Every object of the tree, not only its top: a destroy or exit call may have moved one out of
    // it (a player letting go of its platform), and it must not stay listed where it now is.
    for (SceneObject* o : tree) Detach(*o);
    for (SceneObject* o : tree) o->MarkDead();
    freeNeeded_ = true;
}

void World::FreeDestroyed() {
    if (!freeNeeded_) return;
    freeNeeded_ = false;
    callListsDirty_ = true;
    // Must come before the erasures below, since the test reads the behaviours and their objects.
    // The call lists are marked stale for the same reason: they may point to what is freed here.
    std::erase_if(unstarted_, [](Behaviour* b) { return !b->IsAlive() || !b->GetObject().IsAlive(); });
    for (auto& object : objects_) {
        // A dead object's components need no separate pass; they are released with the object.
        if (!object->IsAlive()) continue;
        std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->IsAlive(); });
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& object) {
        // Returning false skips only the children and does not end the walk, so once there is a
        // match the remaining visits return at once.
        if (found || !object.ActiveInScene()) return false;
        if (object.CompareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (!object.ActiveInScene()) return false;
        if (object.CompareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

SceneObject* World::FindByPath(std::string_view path) const {
    // For "Level/Door/Key" the head is "Level" and FindChild gets "Door/Key". Without a slash the
    // head is the whole path, and the root itself is the answer.
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto* roots : {&roots_, &keptRoots_}) {
        for (SceneObject* root : *roots) {
            if (root->Name() != head) continue;
            if (head.size() == path.size()) return root;
            // Root names may repeat: if this root lacks the rest of the path, the search goes on
            // to the next root of that name.
            if (SceneObject* found = root->FindChild(path.substr(head.size() + 1))) return found;
        }
    }
    return nullptr;
}

void World::ForEachObject(const std::function<bool(SceneObject&)>& visit) const {
    // Walks the lists in place, so `visit` must not create, move or free objects; that could
    // invalidate the loops. Staged roots are not visited.
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        if (!visit(object)) return;
        for (SceneObject* child : object.children_) walk(*child);
    };
    for (SceneObject* root : roots_) walk(*root);
    for (SceneObject* root : keptRoots_) walk(*root);
}

}  // namespace ember
