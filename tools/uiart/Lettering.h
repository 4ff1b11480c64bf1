// Text as a signed-distance shape, from a TrueType or OpenType font's outlines, so lettering
// takes outlines, shadows and gradients like any other shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Shapes.h"

namespace uiart {

class TypeFace {
public:
    // None when the file is missing or not a font.
    static std::shared_ptr<TypeFace> Open(const std::string& path);

    // The text's ink centred on `centre`, its capitals `capHeight` pixels tall, squeezed to
    // `maxWidth` when wider; `spacing` adds pixels between letters. Distances are exact out to
    // `reach` pixels from the ink and an underestimate beyond.
    Shape Text(const std::string& text, vec2 centre, float capHeight, float maxWidth = 1e9f, float spacing = 0.0f,
               float reach = 40.0f) const;

    struct Impl;
    explicit TypeFace(std::unique_ptr<Impl> impl);
    ~TypeFace();

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace uiart
