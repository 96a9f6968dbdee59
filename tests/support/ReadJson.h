#pragma once

#include "engine/assets/Assets.h"

namespace test {

/// An asset written out in the test.
template<class T>
std::shared_ptr<T> ReadJson(std::string_view text)
{
    const engine::Json json = engine::Json::Parse(text).value();
    auto asset = std::make_shared<T>();
    ReadValue(engine::Field(json, "Test.json"), *asset);
    return asset;
}

} // namespace test
