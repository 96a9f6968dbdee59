#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name without its namespaces, for logs and messages: `TypeName(typeid(*service))`.
std::string TypeName(const std::type_info& type);

} // namespace engine
