#pragma once
// The toolbar pictures, drawn by our own code at start, so no picture files ship with the program.
#include <QIcon>

namespace quadrel {

enum class TIconeBotao {
  ibNovoArquivo,
  ibAbrirArquivo,
  ibSalvar,
  ibSalvarComo,
  ibNovaSessao,
  ibNovoItem,
  ibExcluir
};

QIcon IconeBotao(TIconeBotao icone);

}  // namespace quadrel
