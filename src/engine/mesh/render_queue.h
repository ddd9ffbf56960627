#pragma once

#include <map>

namespace engine {

struct Frame;

/// When the meshes of each material are drawn. A higher queue covers a lower one whatever their panels and
/// depths are. Materials last as long as the process, and so do their queues.
class RenderQueue {
public:
    /// The queue of every widget, and of a material that was given no other.
    static constexpr int kDefault = 3000;

    static int Of(const Frame* material) {
        const auto found = queues.find(material);
        return found == queues.end() ? kDefault : found->second;
    }

    static void Set(const Frame& material, int queue) { queues[&material] = queue; }
    static bool IsAnySet() { return !queues.empty(); }

private:
    static inline std::map<const Frame*, int> queues;
};

}  // namespace engine
