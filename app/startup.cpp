#include "app/startup.h"

#include "app/registry.h"
#include "window_icons.h"

void CreateWindows(const std::function<void()>& indexCreated) {
    Application->CreateForm(wendorix);
    if (indexCreated) indexCreated();
    Application->CreateForm(wirgalska);
    Application->CreateForm(bredowski);
    Application->CreateForm(ornatowicz);
    Application->CreateForm(pelnar);
    Application->CreateForm(sotelska);
    Application->CreateForm(tremalak);
    Application->CreateForm(dalmat);
    Application->CreateForm(ferlinska);
    Application->CreateForm(wernal);
    Application->CreateForm(lisowiecka);
    Application->CreateForm(amberska);
    Application->CreateForm(holtyn);
    Application->CreateForm(dzierbicki);
    Application->CreateForm(cielmanowski);
    Application->CreateForm(grabert);
    Application->CreateForm(molterna);
    Application->CreateForm(zadrowski);
    Application->CreateForm(pomurkiewicz);
    Application->CreateForm(wertalski);
    Application->CreateForm(soben);
    Application->CreateForm(trelak);
    Application->CreateForm(marwas);
    Application->CreateForm(noga10);
    Application->CreateForm(noga11);
    Application->CreateForm(noga12);
    Application->CreateForm(noga13);
    Application->CreateForm(noga14);
    Application->CreateForm(noga15);
    Application->CreateForm(noga16);
    Application->CreateForm(noga17);
    Application->CreateForm(noga1);
    Application->CreateForm(noga2);
    Application->CreateForm(noga3);
    Application->CreateForm(noga4);
    Application->CreateForm(noga5);
    Application->CreateForm(noga6);
    Application->CreateForm(noga7);
    Application->CreateForm(noga8);
    Application->CreateForm(noga9);
    Application->CreateForm(noga18);
    Application->CreateForm(holdert);
    Application->CreateForm(kirmanski);
    Application->CreateForm(ledwin);
    Application->CreateForm(bodlarek);
    Application->CreateForm(fidrach);
    Application->CreateForm(ramszel);
    Application->CreateForm(otrembski);
    Application->CreateForm(wiltoszczyk);
    Application->CreateForm(turbanowski);
    Application->CreateForm(ruwel);
    Application->CreateForm(semplak);
    Application->CreateForm(piechal);
    Application->CreateForm(zmurkowski);
    Application->CreateForm(tolek);
    Application->CreateForm(warniec);
    Application->CreateForm(siatka1);
    Application->CreateForm(siatka2);
    Application->CreateForm(siatka3);
    Application->CreateForm(siatka4);
    Application->CreateForm(siatka5);
    Application->CreateForm(siatka6);
    Application->CreateForm(siatka10);
    Application->CreateForm(siatka11);
    Application->CreateForm(siatka12);
    Application->CreateForm(siatka7);
    Application->CreateForm(siatka8);
    Application->CreateForm(siatka9);
    Application->CreateForm(ostrelak);
    Application->CreateForm(mielnarowicz);
    Application->CreateForm(dubien);
    Application->CreateForm(chmarski);
    Application->CreateForm(wardolek);
    Application->CreateForm(bielasiak);
    Application->CreateForm(nowerski);
    Application->CreateForm(vorhel);
    Application->CreateForm(kremczynski);
    Application->CreateForm(sarbak);
    Application->CreateForm(pierzchal);
    Application->CreateForm(glinarski);
    Application->CreateForm(darnowska);
    Application->CreateForm(rebalski);
    Application->CreateForm(felczynski);
    Application->CreateForm(borak);
    Application->CreateForm(mirlan);
}

int RunProgram(int argc, char** argv, const std::function<void(StartupStage)>& stageEnded) {
    auto ended = [&stageEnded](StartupStage stage) {
        if (stageEnded) stageEnded(stage);
    };
    Application->SetProgramName("wenderal");
    Application->Initialize(argc, argv);
    Application->SetTitle("Wenderal");
    ended(StartupStage::Initialized);
    Application->SetIcon(window_icons::wenderal());
    ended(StartupStage::IconSet);
    CreateWindows([&] { ended(StartupStage::IndexCreated); });
    ended(StartupStage::WindowsCreated);
    return Application->Run();
}
