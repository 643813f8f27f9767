// The desktop menus' labels, kept apart from the fixed table so its rows and ids stay as they
// are. Columns as in the fixed table: English, Russian, Spanish, French, German, Dutch, Italian,
// Chinese, Portuguese. Fonts as there: 0 the bold display face, 1 the face with Cyrillic, Han and
// accented Latin (every Russian and Chinese text, and any text with an accent), 2 the speech face.
// Texts seen together keep one face per language: both states of a toggle, and the options
// view's captions, take font 1 when one of them has an accent.
#include "language/TextTable.h"

namespace Orvane::Language {

const std::array<ExtraText, kExtraTextCount> kExtraTexts = {{
    // Buttons of the main view and the options view, on a pill button's face.
    {"OPTIONS",
     {"OPTIONS", "НАСТРОЙКИ", "OPCIONES", "OPTIONS", "OPTIONEN", "OPTIES", "OPZIONI", "选项", "OPÇÕES"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"HIGH_SCORES",
     {"SCORES", "РЕКОРДЫ", "RÉCORDS", "SCORES", "REKORDE", "TOPSCORES", "PUNTEGGI", "高分榜", "RECORDES"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 1, 0, 0, 0, 0, 1, 0}},
    {"SOUND_ON",
     {"SOUND: ON", "ЗВУК: ВКЛ", "SONIDO: SÍ", "SON : OUI", "TON: AN", "GELUID: AAN", "SUONO: SÌ", "声音：开",
      "SOM: LIGADO"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.075f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    {"SOUND_OFF",
     {"SOUND: OFF", "ЗВУК: ВЫКЛ", "SONIDO: NO", "SON : NON", "TON: AUS", "GELUID: UIT", "SUONO: NO", "声音：关",
      "SOM: DESLIGADO"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.075f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    // Captions of the options view's rows, set right of the buttons they name.
    {"MUSIC",
     {"MUSIC", "МУЗЫКА", "MÚSICA", "MUSIQUE", "MUSIK", "MUZIEK", "MUSICA", "音乐", "MÚSICA"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    {"EFFECTS",
     {"EFFECTS", "ЭФФЕКТЫ", "EFECTOS", "EFFETS", "EFFEKTE", "EFFECTEN", "EFFETTI", "音效", "EFEITOS"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    {"FULL_SCREEN",
     {"FULL SCREEN", "ПОЛНЫЙ ЭКРАН", "PANTALLA COMPLETA", "PLEIN ÉCRAN", "VOLLBILD", "VOLLEDIG SCHERM",
      "SCHERMO INTERO", "全屏", "TELA CHEIA"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    // The full-screen button's state: a word alone on its button, as large as START; the longest
    // Portuguese one a size smaller to keep clear of the button's rounded ends.
    {"ON",
     {"ON", "ВКЛ", "SÍ", "OUI", "AN", "AAN", "SÌ", "开", "LIGADO"},
     {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.1f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    {"OFF",
     {"OFF", "ВЫКЛ", "NO", "NON", "AUS", "UIT", "NO", "关", "DESLIGADO"},
     {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.1f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    // A notice in a corner of the menus and the play scene while nothing the player does is kept.
    {"PROGRESS_NOT_SAVED",
     {"PROGRESS IS NOT SAVED", "ПРОГРЕСС НЕ СОХРАНЯЕТСЯ", "EL PROGRESO NO SE GUARDA", "PROGRESSION NON SAUVEGARDÉE",
      "FORTSCHRITT WIRD NICHT GESPEICHERT", "VOORTGANG WORDT NIET OPGESLAGEN", "I PROGRESSI NON VENGONO SALVATI",
      "游戏进度不会被保存", "O PROGRESSO NÃO ESTÁ SENDO SALVO"},
     {0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f},
     {0, 1, 0, 1, 0, 0, 0, 1, 1}},
}};

}  // namespace Orvane::Language
