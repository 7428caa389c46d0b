#include "platform/impressao/Cups.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

// libcups is loaded on the first print: every start of the programs would otherwise pay for it
// and the libraries it pulls in (TLS, Kerberos, DNS-SD), a few milliseconds each time. Qt's print
// support loads the same library, so the two share one CUPS state (its last answer included).
struct TCups {
  decltype(&::cupsGetDests2) cupsGetDests2;
  decltype(&::cupsFreeDests) cupsFreeDests;
  decltype(&::cupsLastError) cupsLastError;
  decltype(&::cupsLastErrorString) cupsLastErrorString;
  decltype(&::cupsAddOption) cupsAddOption;
  decltype(&::cupsFreeOptions) cupsFreeOptions;
  decltype(&::cupsCreateJob) cupsCreateJob;
  decltype(&::cupsStartDocument) cupsStartDocument;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData;
  decltype(&::cupsFinishDocument) cupsFinishDocument;
  decltype(&::cupsCancelJob2) cupsCancelJob2;
};

constexpr const char* kBibliotecaCups = "libcups.so.2";

template <typename F>
void Liga(void* biblioteca, F& funcao, const char* nome) {
  funcao = reinterpret_cast<F>(dlsym(biblioteca, nome));
  if (funcao == nullptr)
    throw EErro(std::string("A biblioteca do CUPS (") + kBibliotecaCups + ") n\xE3o tem " + nome +
                ".");
}

TCups CarregaCups() {
  // Kept loaded for the life of the process, as Qt keeps it.
  void* b = dlopen(kBibliotecaCups, RTLD_NOW | RTLD_GLOBAL);
  if (b == nullptr)
    throw EErro(std::string("A biblioteca do CUPS (") + kBibliotecaCups +
                ") n\xE3o est\xE1 instalada.");
  TCups c;
  Liga(b, c.cupsGetDests2, "cupsGetDests2");
  Liga(b, c.cupsFreeDests, "cupsFreeDests");
  Liga(b, c.cupsLastError, "cupsLastError");
  Liga(b, c.cupsLastErrorString, "cupsLastErrorString");
  Liga(b, c.cupsAddOption, "cupsAddOption");
  Liga(b, c.cupsFreeOptions, "cupsFreeOptions");
  Liga(b, c.cupsCreateJob, "cupsCreateJob");
  Liga(b, c.cupsStartDocument, "cupsStartDocument");
  Liga(b, c.cupsWriteRequestData, "cupsWriteRequestData");
  Liga(b, c.cupsFinishDocument, "cupsFinishDocument");
  Liga(b, c.cupsCancelJob2, "cupsCancelJob2");
  return c;
}

const TCups& Cups() {
  static const TCups cups = CarregaCups();
  return cups;
}

bool Sucesso(ipp_status_t status) {
  return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// CUPS answers a scheduler it cannot reach with "service unavailable".
bool CupsParado() {
  return Cups().cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

struct TDestinos {
  cups_dest_t* Lista = nullptr;
  int Quantos = 0;
  TDestinos() { Quantos = Cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &Lista); }
  ~TDestinos() { Cups().cupsFreeDests(Quantos, Lista); }
  TDestinos(const TDestinos&) = delete;
  TDestinos& operator=(const TDestinos&) = delete;
};

}  // namespace

std::string MensagemImpressoraInexistente(const std::string& nome) {
  return "A impressora \"" + NomeEmMensagem(nome) + "\" n\xE3o existe.";
}

std::string MensagemTrabalhoRecusado(const std::string& impressora, const std::string& motivo) {
  return "A impressora \"" + NomeEmMensagem(impressora) +
         "\" recusou o trabalho: " + NomeEmMensagem(motivo);
}

void ConfereCopias(int copias) {
  if (copias < 1 || copias > kMaximoCopias) throw EErro(MensagemCopiasInvalidas());
}

std::string MensagemCopiasInvalidas() {
  return "O n\xFAmero de c\xF3pias vai de 1 a " + std::to_string(kMaximoCopias) + ".";
}

std::vector<TImpressora> ListaImpressoras() {
  TDestinos destinos;
  if (destinos.Quantos == 0 && CupsParado()) throw EErro(kMensagemCupsParado);
  std::vector<TImpressora> lista;
  for (int i = 0; i < destinos.Quantos; ++i) {
    const cups_dest_t& d = destinos.Lista[i];
    // Instances follow their printer; a default instance makes its printer the default.
    if (d.instance == nullptr)
      lista.push_back({d.name, d.is_default != 0});
    else if (d.is_default && !lista.empty() && lista.back().Nome == d.name)
      lista.back().Padrao = true;
  }
  return lista;
}

std::string ImpressoraDoTrabalho(const std::string& nome) {
  for (const TImpressora& i : ListaImpressoras()) {
    // CUPS ignores the letter case of printer names.
    if (nome.empty() ? i.Padrao : MesmoNomeAscii(i.Nome, nome)) return i.Nome;
  }
  throw EErro(nome.empty() ? std::string(kMensagemSemImpressoraPadrao)
                           : MensagemImpressoraInexistente(nome));
}

int EnviaTrabalhoBruto(const std::string& impressora, const std::string& titulo,
                       std::string_view bytes, int copias) {
  ConfereCopias(copias);
  const std::string nome = ImpressoraDoTrabalho(impressora);
  cups_option_t* opcoes = nullptr;
  int nOpcoes = Cups().cupsAddOption("copies", std::to_string(copias).c_str(), 0, &opcoes);
  const int trabalho =
      Cups().cupsCreateJob(CUPS_HTTP_DEFAULT, nome.c_str(), titulo.c_str(), nOpcoes, opcoes);
  Cups().cupsFreeOptions(nOpcoes, opcoes);
  if (trabalho <= 0) throw EErro(MensagemTrabalhoRecusado(nome, Cups().cupsLastErrorString()));

  bool enviado = Cups().cupsStartDocument(CUPS_HTTP_DEFAULT, nome.c_str(), trabalho, titulo.c_str(),
                                          CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE;
  // Written in pieces: a request body is sent as it is written.
  constexpr std::size_t kPedaco = 64 * 1024;
  for (std::size_t i = 0; enviado && i < bytes.size(); i += kPedaco) {
    const std::string_view p = bytes.substr(i, kPedaco);
    enviado =
        Cups().cupsWriteRequestData(CUPS_HTTP_DEFAULT, p.data(), p.size()) == HTTP_STATUS_CONTINUE;
  }
  // The document is closed even after a failed write: the request must end before the job can
  // be cancelled on the same connection.
  const ipp_status_t fim = Cups().cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.c_str());
  if (!enviado || !Sucesso(fim)) {
    const std::string motivo = Cups().cupsLastErrorString();
    Cups().cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.c_str(), trabalho, 0);
    throw EErro(MensagemTrabalhoRecusado(nome, motivo));
  }
  return trabalho;
}

void ConfereEnvioQt(const std::string& impressora) {
  if (Sucesso(Cups().cupsLastError())) return;
  if (CupsParado()) throw EErro(kMensagemCupsParado);
  throw EErro(MensagemTrabalhoRecusado(impressora, Cups().cupsLastErrorString()));
}

}  // namespace quadrel
