#pragma once

#include "engine/assets/Record.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Makes the primitive that a model's part describes by "shape" and that shape's own fields.
MeshData ReadShape(RecordReader& read);

} // namespace engine
