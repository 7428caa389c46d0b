#pragma once
// The layout tree: TloLayout -> TloSessao -> TItemLayout, and their sub-objects.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Componente.h"
#include "model/Tipos.h"

namespace quadrel {

class TStringList : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TStringList"; }
  // Unsorted, duplicates kept, insertion order.
  std::vector<std::string> Linhas;
  // Only affects name lookups (ValoresVariaveis compares names without regard to case).
  bool CaseSensitive = false;

  int Count() const { return static_cast<int>(Linhas.size()); }
  void Add(std::string linha) { Linhas.push_back(std::move(linha)); }
  void Clear() { Linhas.clear(); }
};

class TFont : public TPersistent {
 public:
  explicit TFont(int pixelsPorPolegada = 96);
  const char* NomeClasse() const override { return "TFont"; }

  TFontCharset Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  std::int32_t Height() const { return FHeight; }
  void SetHeight(std::int32_t h) { FHeight = h; }
  const std::string& Name() const { return FName; }
  // Keeps the first 31 characters; an empty name leaves the name unchanged.
  void SetName(const std::string& nome);
  TFontPitch Pitch = fpDefault;
  // Points, derived from Height at PixelsPerInch (halves away from zero).
  std::int32_t Size() const;
  void SetSize(std::int32_t pontos);
  TFontStyles Style = 0;

  int PixelsPerInch() const { return FPixelsPerInch; }

 private:
  int FPixelsPerInch;
  std::int32_t FHeight;
  std::string FName = "MS Sans Serif";
};

class TloCodigosControleImpressora : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloCodigosControleImpressora"; }
  std::string Inicializacao;
  std::string Finalizacao;
  std::string Fonte5cpi = "27 80 18 14";
  std::string Fonte6cpi = "27 77 18 14";
  std::string Fonte10cpi = "27 80 18 20";
  std::string Fonte12cpi = "27 77 18 20";
  std::string Fonte17cpi = "27 80 15 20";
  std::string Fonte20cpi = "27 77 15 20";
  std::string AtivaNegrito = "27 69";
  std::string DesatNegrito = "27 70";
  std::string AtivaItalico = "27 52";
  std::string DesatItalico = "27 53";
  std::string AtivaSublinhado = "27 45 1";
  std::string DesatSublinhado = "27 45 0";
  std::string AtivaRiscado;
  std::string DesatRiscado;
  std::string SaltoPagina = "12";
  std::string RetornoCarro = "13";
  std::string SaltoLinha = "10";
  std::string EntreLinhas = "27 51 1";
  std::uint8_t EntreLinhasDiv = 216;
  TloTipoSaltoLinha EntreLinhasTipo = tsPolegada;

  // Copies every code from another code set; any other class fails with "Invalid class typecast".
  void Assign(const TPersistent& origem);
};

class TloPosicao : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloPosicao"; }
  double Top = 0, Left = 0, Bottom = 0, Right = 0;
};

class TloFonteRAW : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloFonteRAW"; }
  TloTamanhoFonteRAW Tamanho = tf10cpi;
  TFontStyles Estilo = 0;
};

class TloTexto : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloTexto"; }
  TAlignment AlinhamentoHorizontal = taLeftJustify;
  TloAlinhamentoVertical AlinhamentoVertical = avCentro;
  std::string TextoVariavel;
  TFont Fonte;
  TloFonteRAW FonteRAW;
  std::int32_t CaracterInicial = 0;
  bool WordWrap = false;
  bool WordWrapCtrlEnter = false;
  double SaltoLinhaMM = 4.2333;
  std::string Mascara;
  long double AnguloTexto = 0;
};

class TloLinhas : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloLinhas"; }
  TPenStyle Linha = psSolid;
  std::int32_t Espessura = 0;  // drawing units; 0 draws no frame
  TColor CorDaLinha = clBlack;
  bool RoundRect = false;
};

class TloImagem : public TPersistent {
 public:
  const char* NomeClasse() const override { return "TloImagem"; }
  std::string Imagem;
};

class TloLayout : public TComponent {
 public:
  explicit TloLayout(TComponent* owner);
  const char* NomeClasse() const override { return "TloLayout"; }

  std::string Nome;
  TloTipoRelatorio Tipo = trGrafico;
  TStringList Variaveis;
  TloCodigosControleImpressora CodigosControle;

  // Paper set-up; the setters follow the paper rules (a change of kind or orientation sets both
  // sizes from the table, the sizes themselves are writable only on Custom paper).
  TXaTipoPapel Papel() const { return FPapel; }
  TXaOrientacao Orientacao() const { return FOrientacao; }
  double PagAlturaMM() const { return FPagAlturaMM; }
  double PagLarguraMM() const { return FPagLarguraMM; }
  void SetPapel(TXaTipoPapel v);
  void SetOrientacao(TXaOrientacao v);
  void SetPagAlturaMM(double v);
  void SetPagLarguraMM(double v);
  // Puts a paper set-up back exactly as it was read from the getters, past the paper rules, so
  // an undone edit restores sizes the rules alone could not reach (a new layout's zero sizes).
  void RestauraPapel(TXaTipoPapel papel, TXaOrientacao orientacao, double alturaMM,
                     double larguraMM) {
    FPapel = papel;
    FOrientacao = orientacao;
    FPagAlturaMM = alturaMM;
    FPagLarguraMM = larguraMM;
  }

  bool MostraNaTela = true;
  double MargemSuperiorMM = 0;
  double MargemEsquerdaMM = 0;

  // Run-time inputs, never stored in files.
  TStringList ValoresVariaveis;
  TStringList ComandosPython;
  std::uintptr_t ContextoPython = 0;

 private:
  TXaTipoPapel FPapel = TXaTipoPapel::A3;
  TXaOrientacao FOrientacao = poRetrato;
  double FPagAlturaMM = 0;  // a new layout keeps 0 until its paper changes
  double FPagLarguraMM = 0;
};

class TloSessao : public TComponent {
 public:
  explicit TloSessao(TComponent* owner) : TComponent(owner) {}
  const char* NomeClasse() const override { return "TloSessao"; }
  std::string Nome;
};

class TItemLayout : public TComponent {
 public:
  explicit TItemLayout(TComponent* owner) : TComponent(owner) {}
  const char* NomeClasse() const override { return "TItemLayout"; }
  TloPosicao Posicao;
  TloTexto Texto;
  TloLinhas Linhas;
  TloImagem Imagem;
};

// The layout of an item: the owner of its section (null when the item is not in that shape).
TloLayout* LayoutDoItem(const TItemLayout& item);

}  // namespace quadrel
