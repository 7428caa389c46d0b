#pragma once
// Writing tests need a disk that fills up and a file-size limit; both are made here.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace quadrel::teste {

// A tmpfs of a few KiB mounted on a fresh folder for the test's lifetime: a full disk on demand.
// Mounting needs root; Motivo() says why there is none, for the test to skip with.
class TDiscoPequeno {
 public:
  explicit TDiscoPequeno(const char* tamanho = "16k") {
    char modelo[] = "/tmp/quadrel-disco-XXXXXX";
    if (::mkdtemp(modelo) == nullptr) {
      FMotivo = std::string("no temporary folder: ") + std::strerror(errno);
      return;
    }
    FPasta = modelo;
    const std::string opcoes = std::string("size=") + tamanho;
    if (::mount("tmpfs", modelo, "tmpfs", 0, opcoes.c_str()) != 0) {
      FMotivo = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
      return;
    }
    FMontado = true;
  }
  ~TDiscoPequeno() {
    if (FMontado) ::umount2(FPasta.c_str(), MNT_DETACH);
    if (!FPasta.empty()) ::rmdir(FPasta.c_str());
  }
  TDiscoPequeno(const TDiscoPequeno&) = delete;
  TDiscoPequeno& operator=(const TDiscoPequeno&) = delete;

  bool Pronto() const { return FMontado; }
  const std::string& Motivo() const { return FMotivo; }
  std::string Caminho(const std::string& nome) const { return FPasta + "/" + nome; }
  int Entradas() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(FPasta)) {
      (void)e;
      ++n;
    }
    return n;
  }

 private:
  std::string FPasta;
  std::string FMotivo;
  bool FMontado = false;
};

// A file-size limit for this process while in scope, with SIGXFSZ ignored so that a write past
// it fails with EFBIG as a full disk fails with ENOSPC.
class TLimiteTamanho {
 public:
  explicit TLimiteTamanho(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &FAntes);
    FSinal = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = FAntes;
    limite.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~TLimiteTamanho() {
    ::setrlimit(RLIMIT_FSIZE, &FAntes);
    ::signal(SIGXFSZ, FSinal);
  }
  TLimiteTamanho(const TLimiteTamanho&) = delete;
  TLimiteTamanho& operator=(const TLimiteTamanho&) = delete;

 private:
  struct rlimit FAntes {};
  void (*FSinal)(int) = nullptr;
};

}  // namespace quadrel::teste
