#pragma once

namespace sdk {

/// Registers the SDK object (Halvoren::TEMPLATE) and the templates that the SDK itself instantiates.
void RegisterTemplates();

} // namespace sdk
