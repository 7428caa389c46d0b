#pragma once
// A dot-matrix printer of our own for the tests: it reads a byte stream back with a layout's
// control codes and keeps every printed character where the paper would show it.
#include <string>
#include <vector>

#include "model/Layout.h"

namespace quadrel::teste {

struct TCaractereImpresso {
  double XMM = 0, YMM = 0;  // the character cell's left edge and the line's top
  int Cpi = 0;
  TFontStyles Estilo = 0;
  char Caractere = 0;
};

struct TLeituraFluxo {
  // The characters printed after each carriage return, one list a return.
  std::vector<std::vector<TCaractereImpresso>> Retornos;
  int SaltosPagina = 0;
  int SaltosLinha = 0;
  // Empty when the stream held only the layout's codes and printable characters, began with
  // Inicializacao and ended with Finalizacao; otherwise what went wrong and where.
  std::string Erro;
};

TLeituraFluxo LeFluxoMatricial(const std::string& fluxo, const TloCodigosControleImpressora& c);

// One line-spacing step in mm, as the printer takes EntreLinhasDiv and EntreLinhasTipo.
double PassoEntreLinhasMM(const TloCodigosControleImpressora& c);

}  // namespace quadrel::teste
