#include "model/Componente.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MensagemErro.h"
#include "model/Layout.h"

namespace quadrel {
namespace {

using teste::MensagemDe;

// A component that records its destruction steps: its own body, its sub-object (with the
// number of components its owner still lists), then what the base class does.
class TSonda : public TComponent {
 public:
  TSonda(TComponent* owner, std::string nome, std::vector<std::string>& registro)
      : TComponent(owner), Sub{this, nome, registro}, FNome(std::move(nome)), FRegistro(registro) {}
  ~TSonda() override { FRegistro.push_back("~" + FNome); }
  const char* NomeClasse() const override { return "TSonda"; }

  struct TSub {
    TSonda* Dono;
    std::string Nome;
    std::vector<std::string>& Registro;
    ~TSub() {
      const TComponent* o = Dono->Owner();
      Registro.push_back("sub " + Nome + " " + (o ? std::to_string(o->ComponentCount()) : "-"));
    }
  } Sub;

 private:
  std::string FNome;
  std::vector<std::string>& FRegistro;
};

std::vector<std::string> NomesDosFilhos(const TComponent& c) {
  std::vector<std::string> nomes;
  for (int i = 0; i < c.ComponentCount(); ++i) nomes.push_back(c.Components(i)->Name());
  return nomes;
}

TEST(Componente, KeepsCreationOrder) {
  TloLayout layout(nullptr);
  for (const char* nome : {"Zeta", "Alfa", "Meio"}) (new TloSessao(&layout))->SetName(nome);
  EXPECT_EQ(NomesDosFilhos(layout), (std::vector<std::string>{"Zeta", "Alfa", "Meio"}));
  EXPECT_EQ(layout.Components(1)->Owner(), &layout);
}

TEST(Componente, DestroysSubObjectsThenChildrenLastFirstThenLeavesOwner) {
  std::vector<std::string> registro;
  TloLayout raiz(nullptr);
  auto* pai = new TSonda(&raiz, "pai", registro);
  new TSonda(pai, "a", registro);
  new TSonda(pai, "b", registro);
  new TSonda(&raiz, "irmao", registro);
  delete pai;
  EXPECT_EQ(registro,
            (std::vector<std::string>{"~pai", "sub pai 2", "~b", "sub b 2", "~a", "sub a 1"}));
  EXPECT_EQ(raiz.ComponentCount(), 1);  // pai left the list; irmao stays
}

TEST(Componente, FreeingASectionKeepsTheOthersInOrder) {
  std::vector<std::string> registro;
  TloLayout layout(nullptr);
  TloSessao* secoes[3];
  for (int i = 0; i < 3; ++i) {
    secoes[i] = new TloSessao(&layout);
    std::string nome = "S";
    nome += static_cast<char>('0' + i);
    secoes[i]->SetName(nome);
  }
  new TSonda(secoes[1], "item", registro);
  delete secoes[1];
  EXPECT_EQ(registro, (std::vector<std::string>{"~item", "sub item 1"}));
  EXPECT_EQ(NomesDosFilhos(layout), (std::vector<std::string>{"S0", "S2"}));
}

TEST(Componente, RemoveWithoutFreeingAndInsertElsewhere) {
  TloLayout layout(nullptr);
  auto* a = new TloSessao(&layout);
  auto* b = new TloSessao(&layout);
  layout.RemoveComponent(a);
  EXPECT_EQ(layout.ComponentCount(), 1);
  EXPECT_EQ(a->Owner(), nullptr);
  std::unique_ptr<TloSessao> solta(a);  // still alive: the caller frees it

  TloLayout outro(nullptr);
  outro.InsertComponent(b);  // moving keeps one owner, so b is freed once
  EXPECT_EQ(layout.ComponentCount(), 0);
  EXPECT_EQ(outro.ComponentCount(), 1);
  EXPECT_EQ(b->Owner(), &outro);
}

TEST(Componente, InsertAtAPlacePutsARemovedComponentBack) {
  TloLayout layout(nullptr);
  for (const char* nome : {"S0", "S1", "S2"}) (new TloSessao(&layout))->SetName(nome);
  auto* s1 = static_cast<TloSessao*>(layout.Components(1));
  EXPECT_EQ(layout.IndexOfComponent(s1), 1);
  layout.RemoveComponent(s1);
  EXPECT_EQ(layout.IndexOfComponent(s1), -1);
  layout.InsertComponent(s1, 1);
  EXPECT_EQ(NomesDosFilhos(layout), (std::vector<std::string>{"S0", "S1", "S2"}));
  EXPECT_EQ(s1->Owner(), &layout);
  // Places past either end clamp; a component already here moves.
  layout.InsertComponent(s1, 99);
  EXPECT_EQ(NomesDosFilhos(layout), (std::vector<std::string>{"S0", "S2", "S1"}));
  layout.InsertComponent(s1, -5);
  EXPECT_EQ(NomesDosFilhos(layout), (std::vector<std::string>{"S1", "S0", "S2"}));
  // Its name is still known to the owner: a clash is refused.
  TloSessao intrusa(nullptr);
  intrusa.SetName("s1");
  EXPECT_EQ(MensagemDe([&] { layout.InsertComponent(&intrusa, 0); }),
            "A component named s1 already exists");
}

TEST(Componente, InsertRefusesADuplicateName) {
  TloLayout layout(nullptr);
  (new TloSessao(&layout))->SetName("Dados");
  auto intrusa = std::make_unique<TloSessao>(nullptr);
  intrusa->SetName("DADOS");
  EXPECT_EQ(MensagemDe([&] { layout.InsertComponent(intrusa.get()); }),
            "A component named DADOS already exists");
  EXPECT_EQ(layout.ComponentCount(), 1);
  EXPECT_EQ(intrusa->Owner(), nullptr);
}

TEST(Componente, NameRules) {
  TloLayout layout(nullptr);
  auto* s1 = new TloSessao(&layout);
  auto* s2 = new TloSessao(&layout);
  s1->SetName("Item_LO1");
  struct TCaso {
    const char* Nome;
    const char* Mensagem;  // null: accepted
  } casos[] = {
      {"_x9", nullptr},
      {"", nullptr},
      {"9abc", "''9abc'' is not a valid component name"},
      {"com espaco", "''com espaco'' is not a valid component name"},
      {"a-b", "''a-b'' is not a valid component name"},
      {"a\xe7", "''a\xe7'' is not a valid component name"},  // no accented letters
      {"ITEM_lo1", "A component named ITEM_lo1 already exists"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    s2->SetName("Antes");
    if (c.Mensagem == nullptr) {
      s2->SetName(c.Nome);
      EXPECT_EQ(s2->Name(), c.Nome);
    } else {
      EXPECT_EQ(MensagemDe([&] { s2->SetName(c.Nome); }), c.Mensagem);
      EXPECT_EQ(s2->Name(), "Antes");
    }
  }
  // Empty names are never duplicates; a component may change the case of its own name.
  s2->SetName("");
  (new TloSessao(&layout))->SetName("");
  s1->SetName("ITEM_LO1");
  EXPECT_EQ(s1->Name(), "ITEM_LO1");
  // A name given up by a rename or by a component that left is free again.
  s1->SetName("Novo");
  s2->SetName("item_lo1");
  layout.RemoveComponent(s2);
  std::unique_ptr<TloSessao> saiu(s2);
  auto* s3 = new TloSessao(&layout);
  s3->SetName("Item_LO1");
  EXPECT_EQ(MensagemDe([&] { s3->SetName("NOVO"); }), "A component named NOVO already exists");
  // Without an owner there is nobody to clash with.
  TloSessao solta(nullptr);
  solta.SetName("ITEM_LO1");
  EXPECT_EQ(solta.Tag, 0);
}

}  // namespace
}  // namespace quadrel
