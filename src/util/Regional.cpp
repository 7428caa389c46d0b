#include "util/Regional.h"

namespace quadrel {
void CarregaConfiguracoesRegionais() {}
}  // namespace quadrel
