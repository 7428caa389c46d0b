#pragma once
// Whole-file reads and atomic writes, with the operating system's reason in the message.
#include <string>
#include <string_view>

namespace quadrel {

// The file's bytes. Throws EArquivo("Cannot open file \"path\". reason").
std::string LeArquivoInteiro(const std::string& caminho);

// The same, handing the first bytes (at least `inicio` of them, or the whole file when it is
// shorter) to confereInicio before the rest is read; confereInicio throws to refuse the file, so
// an endless stream with the wrong beginning is never read whole.
std::string LeArquivoInteiro(const std::string& caminho, std::size_t inicio,
                             void (*confereInicio)(std::string_view));

// A file written piece by piece into a temporary file beside the target, which replaces the
// target only on Confirma (keeping the target's permissions). Until then the target is untouched;
// an unconfirmed write removes its temporary file. Failures throw EArquivo.
class TGravacaoAtomica {
 public:
  explicit TGravacaoAtomica(const std::string& caminho);
  ~TGravacaoAtomica();
  TGravacaoAtomica(const TGravacaoAtomica&) = delete;
  TGravacaoAtomica& operator=(const TGravacaoAtomica&) = delete;

  void Escreve(std::string_view bytes);
  void Confirma();

 private:
  std::string FCaminho;  // as given, for messages
  std::string FDestino;  // links followed
  std::string FTemporario;
  int FFd = -1;
  bool FConfirmada = false;
};

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo);

}  // namespace quadrel
