#pragma once
// Whole-file reads and atomic writes, with the operating system's reason in the message.
#include <string>
#include <string_view>

namespace quadrel {

// The file's bytes. Throws EArquivo("Cannot open file \"path\". reason").
std::string LeArquivoInteiro(const std::string& caminho);

// Writes the bytes to a temporary file beside the target and renames it over the target;
// keeps the target's permissions. Throws EArquivo and leaves the target untouched on failure.
void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo);

}  // namespace quadrel
