// print goes to quadrel-cli-qt, which owns the printing through Qt.
#include "Repasse.h"
#include "Saidas.h"

namespace quadrel::cli {

void ImprimeLayoutCli(const std::string&, const TOpcoesPagina&) {
  RepassaParaQt();
}

}  // namespace quadrel::cli
