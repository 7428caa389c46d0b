#pragma once
// The printers CUPS knows and raw jobs sent to them: the dot-matrix stream goes to the printer
// byte for byte, with no filter in between. Printer names and job titles are UTF-8, as CUPS keeps
// them; messages are the engine's (Windows-1252).
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

// CUPS' own default ceiling for the copies of a job (MaxCopies).
inline constexpr int kMaximoCopias = 9999;

struct TImpressora {
  std::string Nome;
  bool Padrao = false;
};

// The printers (queues) in CUPS' order, the default one marked; instances of a printer are not
// printers of their own. Empty when CUPS knows none. Throws EErro when CUPS is not running.
std::vector<TImpressora> ListaImpressoras();

// The printer a job goes to: `nome`, which must exist, or the default printer when `nome` is
// empty. Throws EErro: CUPS not running, no such printer, no default printer.
std::string ImpressoraDoTrabalho(const std::string& nome);

// Sends `bytes` as one raw job of `copias` copies to the printer `impressora`; returns the job's
// id. Throws EErro when CUPS is not running, the printer does not exist, the copies are outside
// 1 to kMaximoCopias or the job is refused (with CUPS' reason); a job refused midway is
// cancelled, so nothing half-sent stays in the queue.
int EnviaTrabalhoBruto(const std::string& impressora, const std::string& titulo,
                       std::string_view bytes, int copias);

// Qt's print support hands a finished page to CUPS and drops CUPS' answer: right after it did,
// this raises a refusal as EErro. Call ImpressoraDoTrabalho before painting, which leaves CUPS'
// last answer a success, so an answer seen here is the job's.
void ConfereEnvioQt(const std::string& impressora);

// Messages, one home each (Windows-1252).
std::string MensagemImpressoraInexistente(const std::string& nome);
std::string MensagemTrabalhoRecusado(const std::string& impressora, const std::string& motivo);
inline constexpr const char* kMensagemCupsParado =
    "O servi\xE7o de impress\xE3o (CUPS) n\xE3o est\xE1 em execu\xE7\xE3o.";
inline constexpr const char* kMensagemSemImpressoraPadrao = "N\xE3o h\xE1 impressora padr\xE3o.";
std::string MensagemCopiasInvalidas();
// Fails with MensagemCopiasInvalidas unless 1 <= copias <= kMaximoCopias.
void ConfereCopias(int copias);

}  // namespace quadrel
