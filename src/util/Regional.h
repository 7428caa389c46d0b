#pragma once
// Regional settings (placeholder until the number and date formats land).

namespace quadrel {

// Reads the regional settings once from the environment's POSIX locale.
void CarregaConfiguracoesRegionais();

}  // namespace quadrel
