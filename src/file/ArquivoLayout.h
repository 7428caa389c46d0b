#pragma once
// Layout files (".lo"): a fixed first line, then the root's block with the blocks of everything
// it owns nested inside, indented two spaces a level, every line ending with CR LF.
//
// Paths are the operating system's own bytes (UTF-8 on Linux); messages name them in the
// engine's code page.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Componente.h"

namespace quadrel {

class TloLayout;

// The 19 bytes that open every layout file.
extern const std::string_view kPrimeiraLinhaLayout;

// Numbers the objects read ("Item_LO1", "Item_LO2", ... in pre-order); every read starts it at 1.
extern std::int32_t ContadorNomes;

// The whole file as SalvaLayout writes it.
std::string LayoutParaTexto(const TComponent& raiz);

// Writes the tree below raiz (raiz included). The bytes go to a temporary file in the target's
// folder that then replaces the target, so a failed save leaves the previous file as it was.
// Throws EArquivo naming the file and the system's reason.
void SalvaLayout(const std::string& caminho, const TComponent& raiz);

// Reads a layout file and returns its root, created with dono as its owner (the owner frees it;
// with a null owner the caller does). A file that ends before the root's "end" line fails ("O
// arquivo \"X\" termina antes do fim do bloco do layout."), so a cut file never opens as a
// smaller layout; so does a block holding an "object" or "end" the line splitter did not take
// for one (a syntax error naming the line in the file). On failure nothing read is kept:
// objects already created are freed and the owner is left as it was. Throws ELeitura for bad
// contents ("Este não é um arquivo de layout válido.", the block errors, "Class %s not found")
// and EArquivo when the file cannot be read or passes kTamanhoMaximoArquivo.
TComponent* AbreLayout(const std::string& caminho, TComponent* dono);

// The same from bytes already in memory; nomeArquivo names them in messages.
TComponent* AbreLayoutDeTexto(std::string_view conteudo, TComponent* dono,
                              std::string_view nomeArquivo = {});

// The same without an owner, for tools.
std::unique_ptr<TComponent> AbreLayoutCompleto(const std::string& caminho);

// The same when the root must be a layout: another root class is refused with the file's own
// check message.
std::unique_ptr<TloLayout> AbreLayoutRaiz(const std::string& caminho);

}  // namespace quadrel
