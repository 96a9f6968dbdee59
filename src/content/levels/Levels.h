#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class RecordReader;
} // namespace engine

namespace content {

class Finish;
class Piece;

/// A running level: a file under assets/Levels (docs/CONTENT.md).
struct LevelFile {
    std::string idea; ///< For whoever edits the file.
    float length = 0; ///< From the start to the finish line.
    std::vector<std::shared_ptr<const Piece>> pieces;
    std::shared_ptr<const Finish> finish;

    void Read(engine::RecordReader& read);
    void Build(engine::GameObject& root) const;
};

/// Serves the running levels, "Levels/...", from their files, and registers the food.
void RegisterLevels();

} // namespace content
