#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Billboards.h"

namespace engine::detail {

struct BillboardBatch {
    const Texture2D* texture;
    std::size_t first;
    std::size_t count;
};

struct LineVertex {
    glm::vec3 position;
    glm::vec4 color;
};

// Billboards and lines queued for the frame being drawn; emptied once it is drawn. Nothing is
// queued while the queues are closed (headless).
class FrameQueues {
public:
    static FrameQueues& Get();

    void SetOpen(bool open) { open_ = open; }
    bool Open() const { return open_; }
    void AddBillboards(const Billboard* items, std::size_t count, const Texture2D* texture);
    void AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
    void Clear();

    const std::vector<Billboard>& Billboards() const { return billboards_; }
    const std::vector<BillboardBatch>& Batches() const { return batches_; }
    const std::vector<LineVertex>& Lines() const { return lines_; }

private:
    std::vector<Billboard> billboards_;
    std::vector<BillboardBatch> batches_;
    std::vector<LineVertex> lines_;
    bool open_ = false;
};

}  // namespace engine::detail
