#pragma once
// The objects of a PDF file and their cross-reference table: the page's own writer builds its
// content, fonts and pictures with this.
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

// A number as PDF writes it: at most `decimais` decimals, no exponent, no trailing zeros.
void AcrescentaNumeroPdf(std::string& s, double v, int decimais = 4);

class TDocumentoPdf {
 public:
  // Reserves the number of an object written later (objects refer to each other both ways).
  int Reserva();
  // `corpo` is the object's value ("<< ... >>", "[ ... ]").
  void Objeto(int numero, std::string corpo);
  // A stream object; `dicionario` holds the entries besides /Length and /Filter ("" for none).
  // Compressed with Flate when it pays.
  void Fluxo(int numero, std::string_view dicionario, std::string_view dados);
  // The whole file, with `raiz` as its catalogue and `info` as its information dictionary.
  std::string Arquivo(int raiz, int info) const;

 private:
  std::vector<std::string> FObjetos;  // by number - 1
};

}  // namespace quadrel
