#include "file/ArquivoSistema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

[[noreturn]] void FalhaArquivo(const char* acao, const std::string& caminho, int erro) {
  throw EArquivo(std::string("Cannot ") + acao + " file \"" + NomeEmMensagem(caminho) + "\". " +
                 Utf8ParaWin1252(std::strerror(erro)));
}

[[noreturn]] void FalhaTamanho(const std::string& caminho) {
  throw EArquivo("O arquivo \"" + NomeEmMensagem(caminho) + "\" passa do tamanho m\xE1ximo de " +
                 std::to_string(kTamanhoMaximoArquivo >> 30) + " GiB.");
}

// A symbolic link is followed, so saving through a link replaces the file it names.
std::string DestinoReal(const std::string& caminho) {
  char* real = ::realpath(caminho.c_str(), nullptr);
  if (real == nullptr) return caminho;
  std::string r = real;
  std::free(real);
  return r;
}

// The reason an existing target may not be replaced, or 0. Root passes every permission test,
// yet a file with no write bit at all was made read-only on purpose and stays as it is.
int MotivoProtegido(const std::string& destino, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (::faccessat(AT_FDCWD, destino.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return 0;
}

std::string Pasta(const std::string& destino) {
  const std::string::size_type barra = destino.rfind('/');
  return barra == std::string::npos ? std::string() : destino.substr(0, barra + 1);
}

std::string NomeTemporario(const std::string& destino) {
  const std::string::size_type barra = destino.rfind('/');
  const std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
  return Pasta(destino) + "." + nome + ".";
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
  if (tamanho > kTamanhoMaximoArquivo) FalhaTamanho(caminho);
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
    // Streams and files that grow while read are held to the same bound.
    if (dados.size() + static_cast<std::size_t>(n) > kTamanhoMaximoArquivo) FalhaTamanho(caminho);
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
  struct stat st {};
  const bool existe = ::stat(FDestino.c_str(), &st) == 0;
  if (existe) {
    if (const int motivo = MotivoProtegido(FDestino, st)) FalhaArquivo("create", FCaminho, motivo);
  }
  const std::string pasta = Pasta(FDestino);
  FFd = ::open(pasta.empty() ? "." : pasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (FFd < 0) {
    // File systems without unnamed files: a hidden named one, removed again on failure.
    std::string m = NomeTemporario(FDestino) + "XXXXXX";
    std::vector<char> modelo(m.begin(), m.end());
    modelo.push_back('\0');
    FFd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (FFd < 0) FalhaArquivo("create", FCaminho, errno);
    FTemporario = modelo.data();
  }
  if (existe) {
    ::fchmod(FFd, st.st_mode & 07777);
  } else {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(FFd, 0666 & ~mascara);
  }
}

TGravacaoAtomica::~TGravacaoAtomica() {
  if (FFd >= 0) ::close(FFd);
  if (!FConfirmada && !FTemporario.empty()) ::unlink(FTemporario.c_str());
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

// An unnamed file gets a name: the target's own when there is none yet, else a fresh hidden
// name that the rename then moves over the target (the only moment a kill can leave a file).
void TGravacaoAtomica::DaNome() {
  const std::string proc = "/proc/self/fd/" + std::to_string(FFd);
  auto liga = [&](const std::string& nome) {
    if (::linkat(FFd, "", AT_FDCWD, nome.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno == EEXIST) return false;
    FalhaArquivo("create", FCaminho, errno);
  };
  if (liga(FDestino)) {
    FConfirmada = true;
    return;
  }
  std::mt19937_64 aleatorio(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const std::string nome = NomeTemporario(FDestino) + std::to_string(aleatorio() % 1000000000);
    if (liga(nome)) {
      FTemporario = nome;
      return;
    }
  }
  FalhaArquivo("create", FCaminho, EEXIST);
}

void TGravacaoAtomica::Confirma() {
  // Flushed before the file takes the target's name, so a crash cannot leave an empty file
  // in the target's place.
  if (::fsync(FFd) != 0) FalhaArquivo("write", FCaminho, errno);
  if (FTemporario.empty()) DaNome();
  const int fd = FFd;
  FFd = -1;
  if (::close(fd) != 0) FalhaArquivo("write", FCaminho, errno);
  if (FConfirmada) return;
  if (::rename(FTemporario.c_str(), FDestino.c_str()) != 0) FalhaArquivo("create", FCaminho, errno);
  FConfirmada = true;
}

void GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  TGravacaoAtomica g(caminho);
  g.Escreve(conteudo);
  g.Confirma();
}

}  // namespace quadrel
