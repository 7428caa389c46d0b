#pragma once
// Whole-file reads and atomic writes, with the operating system's reason in the message.
#include <cstddef>
#include <string>
#include <string_view>

namespace quadrel {

// The largest file the program reads (1 GiB), so a file or a line past it, or an endless stream,
// is refused with a message instead of growing memory without bound.
inline constexpr std::size_t kTamanhoMaximoArquivo = std::size_t{1} << 30;

// The file's bytes. Throws EArquivo("Cannot open file \"path\". reason"), and EArquivo when the
// file passes kTamanhoMaximoArquivo.
std::string LeArquivoInteiro(const std::string& caminho);

// The same, handing the first bytes (at least `inicio` of them, or the whole file when it is
// shorter) to confereInicio before the rest is read; confereInicio throws to refuse the file, so
// an endless stream with the wrong beginning is never read whole.
std::string LeArquivoInteiro(const std::string& caminho, std::size_t inicio,
                             void (*confereInicio)(std::string_view));

// The one way the program writes a file. The bytes go to an unnamed temporary file in the
// target's folder (O_TMPFILE; a hidden named one where the file system lacks it), every write
// and the final sync are checked, and only then does the file take the target's name (keeping
// the target's permissions). Until Confirma the target is untouched, and a write that fails or
// is killed leaves no file behind (the named fallback is removed on failure). A target that is
// read-only (no write permission, or no write bit at all even for root) is refused before
// anything is written. Failures throw EArquivo: "Cannot create file \"path\". reason" or
// "Cannot write file \"path\". reason".
class TGravacaoAtomica {
 public:
  explicit TGravacaoAtomica(const std::string& caminho);
  ~TGravacaoAtomica();
  TGravacaoAtomica(const TGravacaoAtomica&) = delete;
  TGravacaoAtomica& operator=(const TGravacaoAtomica&) = delete;

  void Escreve(std::string_view bytes);
  void Confirma();

 private:
  std::string FCaminho;     // as given, for messages
  std::string FDestino;     // links followed
  std::string FTemporario;  // the named fallback; empty for an unnamed file
  int FFd = -1;
  bool FConfirmada = false;

  void DaNome();
};

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo);

}  // namespace quadrel
