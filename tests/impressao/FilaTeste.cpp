/*
 * Provides the test printer: a TCP listener on a loopback port the system picks, a CUPS queue
 * created with lpadmin that points at that port, and a thread that keeps the bytes of each
 * connection. Escuta runs on that thread. It stores each finished connection in FRecebidos under
 * FMutex and wakes FChegou, which Recebe waits on. The destructor removes the queue, then sets
 * FParar, joins the thread and closes the socket. CupsDisponivel and TTesteCups decide whether a
 * test is skipped or failed, and TextoDoPdf reads a job's text through pdftotext.
 */
#include "FilaTeste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "../cli/ProcessoCli.h"
#include "platform/impressao/Cups.h"
#include "util/Erro.h"

namespace quadrel::teste {

namespace {

// The CUPS administration programs live in sbin, which a user's PATH may lack.
std::string Programa(const char* nome) {
  // The folders are tried in order and the first executable path is returned; if none has the
  // program, the bare name comes back unchanged.
  for (const char* pasta : {"/usr/sbin/", "/usr/bin/", "/sbin/"}) {
    std::string p = std::string(pasta) + nome;
    if (access(p.c_str(), X_OK) == 0) return p;
  }
  return nome;
}

void RodaOuFalha(std::vector<std::string> args) {
  const TResultadoCli r = RodaPrograma(args);
  // This is a non-fatal expectation, so when lpadmin fails in the destructor the rest of the
  // cleanup still runs.
  EXPECT_EQ(r.Codigo, 0) << args[0] << ": " << r.Erro;
}

int ProximaFila() {
  // The counter is atomic, and together with the pid it keeps queue names distinct within and
  // across processes, e.g. quadrel-teste-4242-1 and then quadrel-teste-4242-2.
  static std::atomic<int> n{0};
  return ++n;
}

constexpr int kEsperaPoll = 100;  // ms: how soon the listener notices it must stop

}  // namespace

bool CupsDisponivel(std::string& motivo) {
  if (geteuid() != 0) {
    motivo = "adding a CUPS queue needs root";
    return false;
  }
  if (access(Programa("lpadmin").c_str(), X_OK) != 0) {
    motivo = "lpadmin is not installed";
    return false;
  }
  try {
    // Any call that reaches the scheduler will do here: an EErro means CUPS cannot be reached.
    ListaImpressoras();
  } catch (const EErro& e) {
    motivo = std::string("CUPS cannot be reached: ") + e.what();
    return false;
  }
  return true;
}

void TTesteCups::SetUp() {
  std::string motivo;
  if (CupsDisponivel(motivo)) return;
  // With the variable set, a machine without CUPS fails the test instead of skipping it.
  if (std::getenv("QUADREL_EXIGE_CUPS") != nullptr)
    FAIL() << "QUADREL_EXIGE_CUPS is set, and " << motivo;
  GTEST_SKIP() << motivo;
}

TFilaTeste::TFilaTeste() {
  FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = 0;  // the system picks a free port: parallel tests never meet
  socklen_t tamanho = sizeof endereco;
  // Port 0 was asked for, so getsockname is needed after bind to learn the port the system gave,
  // which goes into the queue's URI.
  if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
      listen(FSocket, 4) != 0 ||
      getsockname(FSocket, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
    ADD_FAILURE() << "no listening socket";
    // FNome stays empty and no thread is started, so the destructor neither runs lpadmin -x nor
    // joins anything.
    return;
  }
  FOuvinte = std::thread([this] { Escuta(); });
  FNome = "quadrel-teste-" + std::to_string(getpid()) + "-" + std::to_string(ProximaFila());
  RodaOuFalha({Programa("lpadmin"), "-p", FNome, "-E", "-v",
               "socket://127.0.0.1:" + std::to_string(ntohs(endereco.sin_port))});
}

TFilaTeste::~TFilaTeste() {
  if (!FNome.empty()) RodaOuFalha({Programa("lpadmin"), "-x", FNome});
  FParar = true;
  if (FOuvinte.joinable()) FOuvinte.join();
  if (FSocket >= 0) close(FSocket);
}

void TFilaTeste::Escuta() {
  while (!FParar) {
    pollfd p{FSocket, POLLIN, 0};
    // The timeout makes the loop check FParar at least every kEsperaPoll ms, even when no printer
    // connects.
    if (poll(&p, 1, kEsperaPoll) <= 0) continue;
    const int conexao = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (conexao < 0) continue;
    std::string bytes;
    char buffer[65536];
    for (;;) {
      pollfd c{conexao, POLLIN, 0};
      // The stop flag is checked before each wait, so a connection still open at shutdown ends
      // with only what it sent so far, and that partial job is still stored.
      if (FParar) break;
      if (poll(&c, 1, kEsperaPoll) <= 0) continue;
      const ssize_t n = read(conexao, buffer, sizeof buffer);
      // A read of zero means the peer closed the connection, so the job is whole; an error also
      // ends the job.
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(conexao);
    {
      std::lock_guard<std::mutex> trava(FMutex);
      FRecebidos.push_back(std::move(bytes));
    }
    FChegou.notify_all();
  }
}

std::string TFilaTeste::Recebe(std::chrono::seconds limite) {
  std::unique_lock<std::mutex> trava(FMutex);
  // The predicate covers spurious wakeups and jobs that arrived before the call, which are taken
  // at once.
  if (!FChegou.wait_for(trava, limite, [this] { return !FRecebidos.empty(); })) {
    ADD_FAILURE() << "no job arrived at " << FNome << " within " << limite.count() << " s";
    return {};
  }
  std::string r = std::move(FRecebidos.front());
  FRecebidos.pop_front();
  return r;
}

int TFilaTeste::Trabalhos() const {
  const TResultadoCli r = RodaPrograma({Programa("lpstat"), "-W", "all", "-o", FNome});
  int n = 0;
  // Counts each place "<queue>-" appears, the prefix of the job ids that lpstat -o prints; the
  // search moves one character past each match.
  for (std::size_t i = 0; (i = r.Saida.find(FNome + "-", i)) != std::string::npos; ++i) ++n;
  return n;
}

void TFilaTeste::RecusaTrabalhos() {
  RodaOuFalha({Programa("cupsreject"), FNome});
}

std::string TextoDoPdf(const std::string& pdf) {
  QTemporaryDir pasta;
  const std::string caminho = pasta.filePath("trabalho.pdf").toStdString();
  GravaArquivo(caminho, pdf);
  const TResultadoCli r = RodaPrograma({"pdftotext", caminho, "-"});
  EXPECT_EQ(r.Codigo, 0) << r.Erro;
  return r.Saida;
}

}  // namespace quadrel::teste
