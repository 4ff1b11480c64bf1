/*
 * Collects what SubmitBillboards and DrawLine are given into one process-wide store, which the
 * renderer reads when it draws a camera.
 */
#include "engine/render/detail/FrameQueues.h"

#include "engine/render/Lines.h"

namespace engine {

namespace detail {

FrameQueues& FrameQueues::Get() {
    static FrameQueues queues;
    return queues;
}

void FrameQueues::AddBillboards(const Billboard* items, std::size_t count, const Texture2D* texture) {
    if (!open_ || items == nullptr || count == 0) return;
    // Grows the last batch if the texture matches and its range ends at the array's end. Textures
    // A, A, B, A give three batches, so submission order is kept.
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().first + batches_.back().count == billboards_.size()) {
        batches_.back().count += count;
    } else {
        // The current size is the batch's first index, so this has to run before the insert below.
        batches_.push_back({texture, billboards_.size(), count});
    }
    billboards_.insert(billboards_.end(), items, items + count);
}

void FrameQueues::AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    if (!open_) return;
    // Two vertices make one line, the pairing GL_LINES expects.
    lines_.push_back({from, color});
    lines_.push_back({to, color});
}

void FrameQueues::Clear() {
    billboards_.clear();
    batches_.clear();
    lines_.clear();
}

}  // namespace detail

void SubmitBillboards(const Billboard* items, std::size_t count, const Texture2D* texture) {
    detail::FrameQueues::Get().AddBillboards(items, count, texture);
}

void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    detail::FrameQueues::Get().AddLine(from, to, color);
}

}  // namespace engine
