#include "file/ArquivoSistema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "util/Erro.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

[[noreturn]] void FalhaArquivo(const char* acao, const std::string& caminho, int erro) {
  throw EArquivo(std::string("Cannot ") + acao + " file \"" + Utf8ParaWin1252(caminho) + "\". " +
                 Utf8ParaWin1252(std::strerror(erro)));
}

// A symbolic link is followed, so saving through a link replaces the file it names.
std::string DestinoReal(const std::string& caminho) {
  char* real = ::realpath(caminho.c_str(), nullptr);
  if (real == nullptr) return caminho;
  std::string r = real;
  std::free(real);
  return r;
}

}  // namespace

std::string LeArquivoInteiro(const std::string& caminho) {
  return LeArquivoInteiro(caminho, 0, nullptr);
}

std::string LeArquivoInteiro(const std::string& caminho, std::size_t inicio,
                             void (*confereInicio)(std::string_view)) {
  int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FalhaArquivo("open", caminho, errno);
  struct TFecha {
    int Fd;
    ~TFecha() { ::close(Fd); }
  } fecha{fd};
  std::string dados;
  struct stat st {};
  const std::size_t tamanho =
      ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  char buf[65536];
  bool conferido = confereInicio == nullptr;
  // Room for the whole file only once its beginning has been accepted.
  if (conferido) dados.reserve(tamanho);
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaArquivo("read", caminho, errno);
    }
    if (n == 0) break;
    dados.append(buf, static_cast<std::size_t>(n));
    if (!conferido && dados.size() >= inicio) {
      confereInicio(dados);
      conferido = true;
      dados.reserve(tamanho);
    }
  }
  if (!conferido) confereInicio(dados);
  return dados;
}

TGravacaoAtomica::TGravacaoAtomica(const std::string& caminho)
    : FCaminho(caminho), FDestino(DestinoReal(caminho)) {
  const std::string::size_type barra = FDestino.rfind('/');
  const std::string pasta = barra == std::string::npos ? "" : FDestino.substr(0, barra + 1);
  const std::string nome = barra == std::string::npos ? FDestino : FDestino.substr(barra + 1);
  std::string m = pasta + "." + nome + ".XXXXXX";
  std::vector<char> modelo(m.begin(), m.end());
  modelo.push_back('\0');
  FFd = ::mkstemp(modelo.data());
  if (FFd < 0) FalhaArquivo("create", FCaminho, errno);
  FTemporario = modelo.data();

  struct stat st {};
  if (::stat(FDestino.c_str(), &st) == 0) {
    ::fchmod(FFd, st.st_mode & 07777);
  } else {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(FFd, 0666 & ~mascara);
  }
}

TGravacaoAtomica::~TGravacaoAtomica() {
  if (FFd >= 0) ::close(FFd);
  if (!FConfirmada) ::unlink(FTemporario.c_str());
}

void TGravacaoAtomica::Escreve(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t resta = bytes.size();
  while (resta > 0) {
    const ssize_t n = ::write(FFd, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaArquivo("write", FCaminho, errno);
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
}

void TGravacaoAtomica::Confirma() {
  // Flushed before the rename, so a crash cannot leave an empty file in the target's place.
  if (::fsync(FFd) != 0) FalhaArquivo("write", FCaminho, errno);
  const int fd = FFd;
  FFd = -1;
  if (::close(fd) != 0) FalhaArquivo("write", FCaminho, errno);
  if (::rename(FTemporario.c_str(), FDestino.c_str()) != 0) FalhaArquivo("create", FCaminho, errno);
  FConfirmada = true;
}

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  TGravacaoAtomica g(caminho);
  g.Escreve(conteudo);
  g.Confirma();
}

}  // namespace quadrel
