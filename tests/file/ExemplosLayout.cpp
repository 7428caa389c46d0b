#include "ExemplosLayout.h"

namespace quadrel::exemplos {

namespace {

// Creates an item in section s and returns the raw pointer, which the caller then styles. The
// examples use single-quoted text for fixed wording and bare words that match names added to the
// layout's Variaveis.
TItemLayout* Item(TloSessao* s, double top, double left, double bottom, double right,
                  const std::string& texto) {
  auto* i = new TItemLayout(s);
  i->Posicao.Top = top;
  i->Posicao.Left = left;
  i->Posicao.Bottom = bottom;
  i->Posicao.Right = right;
  i->Texto.TextoVariavel = texto;
  return i;
}

// Makes a frame or rule: an item with empty text and only a line thickness set. When top equals
// bottom, as at the form's header, the item is drawn as a single line.
TItemLayout* Moldura(TloSessao* s, double top, double left, double bottom, double right,
                     int espessura) {
  TItemLayout* i = Item(s, top, left, bottom, right, "");
  i->Linhas.Espessura = espessura;
  return i;
}

TloSessao* Sessao(TloLayout* l, const std::string& nome) {
  auto* s = new TloSessao(l);
  s->Nome = nome;
  return s;
}

// Also sets black colour and charset 0, so every styled item differs from a new item's
// clWindowText and DEFAULT_CHARSET and writes those lines. The default estilo of 0 means no style
// flags.
void Fonte(TItemLayout* i, const char* nome, int pontos, TFontStyles estilo = 0) {
  i->Texto.Fonte.SetName(nome);
  i->Texto.Fonte.SetSize(pontos);
  i->Texto.Fonte.Style = estilo;
  i->Texto.Fonte.Color = clBlack;
  i->Texto.Fonte.Charset = 0;
}

// Files saved after being opened carry the reader's names, so the examples do too and read back
// unchanged.
void NomeiaEmPreOrdem(TComponent& c, int& n) {
  // n is shared by reference, so numbering continues across siblings and subtrees. The parent is
  // named before its children: the root becomes Item_LO1, and its first child, visited next,
  // becomes Item_LO2.
  c.SetName("Item_LO" + std::to_string(n++));
  for (int i = 0; i < c.ComponentCount(); ++i) NomeiaEmPreOrdem(*c.Components(i), n);
}

// Call this only after every component exists, because anything created later would keep its old
// name.
std::unique_ptr<TloLayout> Nomeado(std::unique_ptr<TloLayout> l) {
  int n = 1;
  NomeiaEmPreOrdem(*l, n);
  return l;
}

}  // namespace

// An 80 by 160 mm custom page with a 4 mm left margin. The 72 mm wide items leave 4 mm free on the
// right (4 + 72 = 76 of 80).
std::unique_ptr<TloLayout> Recibo() {
  auto l = std::make_unique<TloLayout>(nullptr);
  l->Nome = "Recibo de venda";
  l->SetPapel(TXaTipoPapel::Custom);
  l->SetPagAlturaMM(160);
  l->SetPagLarguraMM(80);
  l->MargemSuperiorMM = 3;
  l->MargemEsquerdaMM = 4;
  // Each entry is a name=value line. The total uses a decimal comma, and its mask at the total
  // line formats it.
  for (const char* v :
       {"empresa=Padaria P\xE3o Quente Ltda.", "cnpj=12345123000143",
        "endereco=Rua das Flores, 120 - Centro", "data=25/12/2009 14:30", "total=1234,5"})
    l->Variaveis.Add(v);

  // The literal is split because a C++ hex escape absorbs every hex digit that follows it, and the
  // next letter is one. The same reason applies at each split below where the next character is a
  // hex digit.
  TloSessao* cab = Sessao(l.get(),
                          "Cabe\xE7"
                          "alho");
  TItemLayout* i = Item(cab, 0, 0, 6, 72, "empresa");
  Fonte(i, "Tahoma", 10, EstiloDe(fsBold));
  i->Texto.AlinhamentoHorizontal = taCenter;
  // The label and the masked number share a row, so the number is printed once.
  i = Item(cab, 8.5, 0, 12.5, 27, "'CNPJ:'");
  Fonte(i, "Tahoma", 7);
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  i = Item(cab, 8.5, 28, 12.5, 72, "cnpj");
  Fonte(i, "Tahoma", 7);
  i->Texto.Mascara = "%CGC,";
  i = Item(cab, 12.5, 0, 16.5, 72, "endereco");
  Fonte(i, "Tahoma", 7);
  i->Texto.AlinhamentoHorizontal = taCenter;
  Moldura(cab, 19, 0, 19.5, 72, 1);

  TloSessao* itens = Sessao(l.get(), "Itens");
  // Each row holds literal description, quantity and price, drawn into three columns ending at 44,
  // 54 and 72 mm.
  const char* linhas[][3] = {{"'P\xE3o franc\xEAs (kg)'", "'1,250'", "'18,75'"},
                             {"'Caf\xE9 torrado 500 g'", "'2'", "'35,80'"},
                             {"'Leite integral 1 L'", "'6'", "'29,94'"}};
  // Each row is 4 mm tall and starts 4.5 mm below the previous one, at 22, 26.5 and 31. The last
  // row ends at 35, before the total's rule at 37.
  double top = 22;
  for (const auto& linha : linhas) {
    i = Item(itens, top, 0, top + 4, 44, linha[0]);
    Fonte(i, "Courier New", 8);
    i = Item(itens, top, 44, top + 4, 54, linha[1]);
    Fonte(i, "Courier New", 8);
    i->Texto.AlinhamentoHorizontal = taRightJustify;
    i = Item(itens, top, 54, top + 4, 72, linha[2]);
    Fonte(i, "Courier New", 8);
    i->Texto.AlinhamentoHorizontal = taRightJustify;
    top += 4.5;
  }

  TloSessao* tot = Sessao(l.get(), "Total");
  Moldura(tot, 37, 0, 37.5, 72, 1);
  i = Item(tot, 39, 0, 45, 36, "'TOTAL R$'");
  Fonte(i, "Tahoma", 10, EstiloDe(fsBold));
  i = Item(tot, 39, 36, 45, 72, "total");
  Fonte(i, "Tahoma", 10, EstiloDe(fsBold));
  i->Texto.Mascara = "%NUM,#,##0.00";
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  i = Item(tot, 47, 0, 51, 72, "data");
  Fonte(i, "Tahoma", 7);
  i->Texto.Mascara = "%DAT,dd/mm/yyyy hh:nn";
  i->Texto.AlinhamentoHorizontal = taCenter;
  i = Item(tot, 53, 0, 61, 72, "'Obrigado pela prefer\xEAncia! Volte sempre.'");
  Fonte(i, "Tahoma", 7, EstiloDe(fsItalic));
  i->Texto.AlinhamentoHorizontal = taCenter;
  // With word wrap, 3.5 mm per line fits two lines in the item's 8 mm height (53 to 61).
  i->Texto.WordWrap = true;
  i->Texto.SaltoLinhaMM = 3.5;
  // The consumer-invoice consultation: the tax office's address, the 44-digit access key and
  // the consultation's hash, as the receipt's QR Code carries them.
  i = Item(tot, 63, 21, 93, 51,
           "'https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx"
           "?p=35091212345123000143650010000001231000001235|2|1|1|"
           "5A1B6C7D8E9F00112233445566778899AABBCCDD'");
  // The #CODIGOBARRA# prefix draws the item's text as a barcode instead of printing it.
  i->Imagem.Imagem = "#CODIGOBARRA#BCQRCODE M";
  return Nomeado(std::move(l));
}

// A 100 by 60 mm label with 2 mm margins, which leaves 96 mm of width for the items.
std::unique_ptr<TloLayout> Etiqueta() {
  auto l = std::make_unique<TloLayout>(nullptr);
  l->Nome = "Etiqueta de produto";
  l->SetPapel(TXaTipoPapel::Custom);
  l->SetPagAlturaMM(60);
  l->SetPagLarguraMM(100);
  l->MargemSuperiorMM = 2;
  l->MargemEsquerdaMM = 2;

  TloSessao* s = Sessao(l.get(), "Etiqueta");
  TItemLayout* i = Item(s, 0, 0, 6, 96, "'Caf\xE9 torrado 500 g'");
  Fonte(i, "Tahoma", 11, EstiloDe(fsBold));
  // Retail: EAN-13 whose check digit the library adds.
  i = Item(s, 8, 0, 28, 50, "'789123456789'");
  i->Imagem.Imagem = "#CODIGOBARRA#BCEAN13";
  // The digits are printed again as text under the 50 mm wide barcode, centred on it.
  i = Item(s, 28, 0, 32, 50, "'7 891234 567895'");
  Fonte(i, "Courier New", 8);
  i->Texto.AlinhamentoHorizontal = taCenter;
  // Small parts: the serial number in a DataMatrix.
  i = Item(s, 8, 70, 30, 96, "'SN 7891234567895-000123'");
  i->Imagem.Imagem = "#CODIGOBARRA#BCDATAMATRIX";
  // Logistics: the lot in Code 128, letters and all.
  i = Item(s, 36, 0, 50, 96, "'LOTE 042/24'");
  i->Imagem.Imagem = "#CODIGOBARRA#BCCODE128";
  i = Item(s, 50, 0, 54, 96, "'LOTE 042/24'");
  Fonte(i, "Courier New", 8);
  i->Texto.AlinhamentoHorizontal = taCenter;
  // A half-millimetre rule between the codes above and the lot below.
  Moldura(s, 34, 0, 34.5, 96, 1);
  return Nomeado(std::move(l));
}

// A4 paper sets the page size itself, so no size setters are called. Items reach 190 mm from a 10
// mm margin.
std::unique_ptr<TloLayout> Formulario() {
  auto l = std::make_unique<TloLayout>(nullptr);
  l->Nome =
      "Boleto de cobran\xE7"
      "a";
  l->SetPapel(TXaTipoPapel::A4);
  l->MargemSuperiorMM = 10;
  l->MargemEsquerdaMM = 10;
  for (const char* v : {"cedente=Distribuidora S\xE3o Jo\xE3o S.A.", "sacado=Maria da Silva",
                        "vencimento=10/01/2010", "valor=1890,00"})
    l->Variaveis.Add(v);

  // The company's logo sits beside the layout file.
  TloSessao* cab = Sessao(l.get(),
                          "Cabe\xE7"
                          "alho");
  TItemLayout* i = Item(cab, 0, 0, 14, 40, "");
  i->Imagem.Imagem = "logo.png";
  i = Item(cab, 2, 45, 12, 190,
           "'Boleto de cobran\xE7"
           "a'");
  Fonte(i, "Tahoma", 14, EstiloDe(fsBold));
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  Moldura(cab, 16, 0, 16, 190, 1);  // a rule: top equals bottom

  TloSessao* s = Sessao(l.get(), "Ficha de compensa\xE7\xE3o");
  // A rounded frame, 2 units thick, around the whole payment slip.
  i = Moldura(s, 20, 0, 115, 190, 2);
  i->Linhas.RoundRect = true;
  i->Linhas.CorDaLinha = 0x00800000;  // navy
  i = Item(s, 22, 2, 28, 120, "'Cedente: ' cedente");
  Fonte(i, "Tahoma", 9, EstiloDe(fsBold));
  i->Texto.AlinhamentoVertical = avSuperior;
  i = Item(s, 22, 140, 28, 188, "vencimento");
  Fonte(i, "Tahoma", 9);
  i->Texto.Mascara = "%DAT,dd/mm/yyyy";
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  i = Item(s, 30, 2, 36, 120, "'Sacado: ' sacado");
  Fonte(i, "Tahoma", 9);
  i = Item(s, 30, 140, 36, 188, "valor");
  Fonte(i, "Tahoma", 9, EstiloDe(fsBold));
  i->Texto.Mascara = "%NUM,#,##0.00";
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  // A dashed rule: top equals bottom, with the line style changed after Moldura.
  i = Moldura(s, 38, 2, 38, 188, 1);
  i->Linhas.Linha = psDash;
  i = Item(s, 40, 2, 80, 170,
           "'Instru\xE7\xF5"
           "es: n\xE3o receber ap\xF3s o vencimento. Ap\xF3s o vencimento, "
           "cobrar multa de 2% e juros de 0,033% ao dia. Em caso de d\xFAvidas, ligue para o "
           "nosso atendimento.'");
  Fonte(i, "Tahoma", 8);
  i->Texto.WordWrap = true;
  i->Texto.AlinhamentoVertical = avSuperior;
  i = Item(s, 40, 180, 80, 188, "'Autentica\xE7\xE3o mec\xE2nica'");
  Fonte(i, "Tahoma", 6);
  // The text is rotated 90 degrees to run up the narrow 8 mm column.
  i->Texto.AnguloTexto = 90;
  // 44 digits of Interleaved 2 of 5 take 632 drawing units; the item is exactly that wide
  // (68 to 700 with the margin), so every module is two whole pixels, with a quiet zone
  // around it inside the frame.
  i = Item(s, 84, 8, 97, 175.185, "'34191790010104351004791020150008291070026000'");
  i->Imagem.Imagem = "#CODIGOBARRA#BCCODE_2_5_INTERLEAVED";
  // The same digits are printed as text over the barcode's exact width.
  i = Item(s, 98, 8, 102, 175.185, "'34191790010104351004791020150008291070026000'");
  Fonte(i, "Courier New", 7);
  i->Texto.AlinhamentoHorizontal = taCenter;
  return Nomeado(std::move(l));
}

// A layout of type trMatricial, printed through control codes rather than drawn. Its custom page
// of 279.4 by 241.3 mm is 11 by 9.5 inches.
std::unique_ptr<TloLayout> NotaMatricial() {
  auto l = std::make_unique<TloLayout>(nullptr);
  l->Nome = "Nota fiscal matricial";
  l->Tipo = trMatricial;
  l->SetPapel(TXaTipoPapel::Custom);
  l->SetPagAlturaMM(279.4);
  l->SetPagLarguraMM(241.3);
  l->CodigosControle.Inicializacao = "27 64";
  l->CodigosControle.Finalizacao = "27 64";  // the stream ends the page itself
  // "descricao" has no "=", so it is a variable name with no value.
  for (const char* v : {"numero=000123", "emitente=Com\xE9rcio de Ferragens Ltda.",
                        "cliente=Jos\xE9 Ant\xF4nio Pereira", "descricao", "total=458,90"})
    l->Variaveis.Add(v);

  // Sets the RAW font's size and style for the matrix printer and a fixed-pitch screen font. It
  // returns the item so a call can be chained, as at the price column.
  auto raw = [](TItemLayout* i, TloTamanhoFonteRAW t, TFontStyles e = 0) {
    i->Texto.FonteRAW.Tamanho = t;
    i->Texto.FonteRAW.Estilo = e;
    i->Texto.Fonte.SetName("Courier New");
    return i;
  };
  TloSessao* cab = Sessao(l.get(),
                          "Cabe\xE7"
                          "alho");
  raw(Item(cab, 5, 10, 12, 140, "emitente"), tf5cpi, EstiloDe(fsBold));
  raw(Item(cab, 5, 150, 9, 230, "'NOTA N. ' numero"), tf6cpi, EstiloDe(fsBold));
  raw(Item(cab, 16, 10, 20, 200, "'Destinat\xE1rio: ' cliente"), tf10cpi);

  TloSessao* corpo = Sessao(l.get(), "Produtos");
  TItemLayout* i = raw(Item(corpo, 30, 10, 34, 230,
                            "'C\xD3"
                            "D  DESCRI\xC7\xC3O"
                            "'"),
                       tf12cpi, EstiloDe(fsUnderline));
  i = raw(Item(corpo, 36, 10, 52, 160,
               "'Parafuso sextavado zincado 1/4 x 2 pol. com porca e arruela, caixa com 100 "
               "unidades, para uso geral em estruturas met\xE1licas'"),
          tf17cpi);
  i->Texto.WordWrap = true;
  // 4.2333 mm is 25.4 / 6, the same spacing a new item starts with.
  i->Texto.SaltoLinhaMM = 4.2333;
  raw(Item(corpo, 36, 165, 40, 230, "'458,90'"), tf12cpi)->Texto.AlinhamentoHorizontal =
      taRightJustify;
  raw(Item(corpo, 56, 10, 60, 230, "'Documento emitido por ME ou EPP optante pelo Simples'"),
      tf20cpi, EstiloDe(fsItalic));

  TloSessao* rod = Sessao(l.get(), "Rodap\xE9");
  raw(Item(rod, 250, 120, 255, 165, "'TOTAL'"), tf10cpi, EstiloDe(fsBold));
  i = raw(Item(rod, 250, 165, 255, 230, "total"), tf10cpi, EstiloDe(fsBold));
  i->Texto.Mascara = "%NUM,#,##0.00";
  i->Texto.AlinhamentoHorizontal = taRightJustify;
  TloSessao* coment = Sessao(l.get(),
                             "//Observa\xE7\xF5"
                             "es internas");
  raw(Item(coment, 262, 10, 266, 230, "'rascunho: n\xE3o imprimir'"), tf16cpi);
  return Nomeado(std::move(l));
}

// The vector is built once on the first call and shared by every later call. Each builder returns
// a fresh layout every time it is called.
const std::vector<TExemplo>& Todos() {
  static const std::vector<TExemplo> todos = {
      {"recibo.lo", Recibo},
      {"formulario.lo", Formulario},
      {"nota-matricial.lo", NotaMatricial},
      {"etiqueta.lo", Etiqueta},
  };
  return todos;
}

}  // namespace quadrel::exemplos
