#pragma once
// The benchmarks' page of graphic text items: three faces, four sizes, bold, wrapped and rotated
// texts spread over an A4 page, so every text path of the drawing surfaces is on it.
#include <string>

#include "model/Layout.h"

namespace quadrel {

struct TPaginaBench {
  TloLayout layout{nullptr};

  explicit TPaginaBench(int quantidade) {
    layout.MargemSuperiorMM = 5;
    layout.MargemEsquerdaMM = 5;
    auto* sessao = new TloSessao(&layout);
    static const char* const kFaces[] = {"MS Sans Serif", "Tahoma", "Courier New"};
    for (int i = 0; i < quantidade; ++i) {
      auto* item = new TItemLayout(sessao);
      item->Posicao.Top = (i * 37 % 250) + 10;
      item->Posicao.Left = (i * 53 % 140) + 5;
      item->Posicao.Bottom = item->Posicao.Top + 12;
      item->Posicao.Right = item->Posicao.Left + 55;
      item->Texto.TextoVariavel = "Item de texto n\xBA " + std::to_string(i);
      item->Texto.AlinhamentoHorizontal = static_cast<TAlignment>(i % 3);
      item->Texto.AlinhamentoVertical = static_cast<TloAlinhamentoVertical>(i % 3);
      item->Texto.Fonte.SetName(kFaces[i % 3]);
      item->Texto.Fonte.SetHeight(-11 - i % 4);
      if (i % 4 == 0) item->Texto.Fonte.Style = EstiloDe(fsBold);
      if (i % 5 == 0) {
        item->Texto.WordWrap = true;
        item->Texto.TextoVariavel +=
            " com uma descri\xE7\xE3o longa que n\xE3o cabe numa linha s\xF3";
      }
      if (i % 7 == 0) item->Texto.AnguloTexto = i % 2 ? 90 : 45;
      item->Linhas.Espessura = i % 2;
    }
  }
};

}  // namespace quadrel
