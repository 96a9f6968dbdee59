#include "content/Content.h"

#include "content/ui/Interface.h"

namespace content {

void RegisterAll()
{
    RegisterInterface();
}

} // namespace content
