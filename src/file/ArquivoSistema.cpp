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

// Closes the descriptor and removes the temporary file unless the rename went through.
struct TTemporario {
  int Fd = -1;
  std::string Caminho;
  bool Renomeado = false;
  ~TTemporario() {
    if (Fd >= 0) ::close(Fd);
    if (!Caminho.empty() && !Renomeado) ::unlink(Caminho.c_str());
  }
};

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
  int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FalhaArquivo("open", caminho, errno);
  std::string dados;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int erro = errno;
      ::close(fd);
      FalhaArquivo("read", caminho, erro);
    }
    if (n == 0) break;
    dados.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return dados;
}

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  const std::string destino = DestinoReal(caminho);
  TTemporario tmp;
  std::string::size_type barra = destino.rfind('/');
  std::string pasta = barra == std::string::npos ? "" : destino.substr(0, barra + 1);
  std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
  std::vector<char> modelo;
  std::string m = pasta + "." + nome + ".XXXXXX";
  modelo.assign(m.begin(), m.end());
  modelo.push_back('\0');
  tmp.Fd = ::mkstemp(modelo.data());
  if (tmp.Fd < 0) FalhaArquivo("create", caminho, errno);
  tmp.Caminho = modelo.data();

  struct stat st {};
  if (::stat(destino.c_str(), &st) == 0) {
    ::fchmod(tmp.Fd, st.st_mode & 07777);
  } else {
    mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(tmp.Fd, 0666 & ~mascara);
  }

  const char* p = conteudo.data();
  std::size_t resta = conteudo.size();
  while (resta > 0) {
    ssize_t n = ::write(tmp.Fd, p, resta);
    if (n < 0) {
      if (errno == EINTR) continue;
      FalhaArquivo("write", caminho, errno);
    }
    p += n;
    resta -= static_cast<std::size_t>(n);
  }
  if (::fsync(tmp.Fd) != 0) FalhaArquivo("write", caminho, errno);
  int fd = tmp.Fd;
  tmp.Fd = -1;
  if (::close(fd) != 0) FalhaArquivo("write", caminho, errno);
  if (::rename(tmp.Caminho.c_str(), destino.c_str()) != 0) FalhaArquivo("create", caminho, errno);
  tmp.Renomeado = true;
}

}  // namespace quadrel
