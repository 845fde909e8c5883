/*
 * Finds plan objects by path or id and builds the paths that messages show. Paths are read
 * downwards through the children and built upwards through the parents. A scope decides where a
 * path starts: at the scene's roots, or at one prefab instance's root under the name its file
 * gives it.
 */
#include "platform/scene/detail/scene_file_plan.hpp"

namespace ember::detail {
namespace {

// For "A/B/C" Head gives "A" and Tail "B/C"; for "A" they give "A" and an empty path, which ends
// the search in FindBelow.
std::string_view Head(std::string_view path) {
    return path.substr(0, path.find('/'));
}

std::string_view Tail(std::string_view path) {
    std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

}  // namespace

std::string ScenePlan::PathOf(int node) const {
    const PlanNode& n = nodes[static_cast<std::size_t>(node)];
    return n.parent < 0 ? n.name : PathOf(n.parent) + "/" + n.name;
}

std::string ScenePlan::PathIn(int node, int scope) const {
    const PlanScope& s = scopes[static_cast<std::size_t>(scope)];
    if (s.root < 0) return PathOf(node);
    std::string path;
    int at = node;
    // Running past the top means the node lies outside the instance, and the full scene path is
    // used instead.
    for (; at >= 0 && at != s.root; at = nodes[static_cast<std::size_t>(at)].parent) {
        path = "/" + nodes[static_cast<std::size_t>(at)].name + path;
    }
    return at < 0 ? PathOf(node) : s.rootName + path;
}

std::string ScenePlan::Place(int node, int scope) const {
    const PlanScope& s = scopes[static_cast<std::size_t>(scope)];
    std::string below;
    // The nearest labelled object wins, counting the node itself; the names passed on the way up
    // become the child path.
    for (int at = node; !s.labels.empty() && at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
        auto label = s.labels.find(at);
        if (label != s.labels.end())
            return s.file + ": " + label->second + (below.empty() ? "" : ": child \"" + below + "\"");
        below = below.empty() ? nodes[static_cast<std::size_t>(at)].name
                              : nodes[static_cast<std::size_t>(at)].name + "/" + below;
    }
    return s.file + ": object \"" + PathIn(node, scope) + "\"";
}

int ScenePlan::FindBelow(int node, std::string_view relativePath) const {
    if (relativePath.empty()) return node;
    std::string_view head = Head(relativePath);
    for (int child : nodes[static_cast<std::size_t>(node)].children) {
        // Siblings may share a name. If the first "A" has no "B" below it, "A/B" is still looked
        // for under the next "A".
        if (nodes[static_cast<std::size_t>(child)].name != head) continue;
        int found = FindBelow(child, Tail(relativePath));
        if (found >= 0) return found;
    }
    return -1;
}

int ScenePlan::Resolve(int scope, std::string_view reference, std::string& error) const {
    const PlanScope& s = scopes[static_cast<std::size_t>(scope)];
    std::string within = !s.within.empty()  ? s.within
                         : s.prefab.empty() ? "this scene"
                                            : "prefab \"" + s.prefab + "\"";
    if (reference.starts_with('#')) {
        auto it = s.ids.find(std::string(reference.substr(1)));
        if (it != s.ids.end()) return it->second;
        error = "no object has the id \"" + std::string(reference.substr(1)) + "\" in " + within;
        return -1;
    }
    std::string_view head = Head(reference);
    int found = -1;
    if (s.root >= 0) {
        // The path must start with the prefab root's name and is searched below it, so it cannot
        // reach objects outside the instance.
        if (head == s.rootName) found = FindBelow(s.root, Tail(reference));
    } else {
        for (int root : roots) {
            if (nodes[static_cast<std::size_t>(root)].name == head &&
                (found = FindBelow(root, Tail(reference))) >= 0)
                break;
        }
    }
    if (found < 0) error = "no object \"" + std::string(reference) + "\" in " + within;
    return found;
}

}  // namespace ember::detail
