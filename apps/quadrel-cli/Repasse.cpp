#include "Repasse.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "render/ItemGrafico.h"

namespace quadrel::cli {

namespace {
char** gArgumentos = nullptr;
}  // namespace

void GuardaArgumentos(char** argv) {
  gArgumentos = argv;
}

void RepassaParaQt() {
  const std::string pasta = TContextoDesenho::PastaDoPrograma();
  // Without the program's folder the bare name would be looked for in the working folder.
  if (pasta.empty())
    throw std::runtime_error(std::string("quadrel-cli: cannot find ") + kProgramaQt +
                             ": the folder of the running program is unknown");
  const std::string programa = pasta + kProgramaQt;
  // What this process wrote comes out before the other program's output.
  std::fflush(nullptr);
  execv(programa.c_str(), gArgumentos);
  throw std::runtime_error("quadrel-cli: cannot run " + programa + ": " + std::strerror(errno));
}

}  // namespace quadrel::cli
