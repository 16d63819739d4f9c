/*
 * Holds the translations as constant rows and copies them into the map in g.locale that sc_locale
 * searches. Each row is one key with a text per language; sc_locale_config spreads it over
 * language ids and leaves out empty texts, so that a missing translation is simply absent from the
 * map. Brazilian texts go in afterwards under their own id, beside the Portuguese ones and not
 * over them. The keys for the story, the lessons and the share text come from the constants in the
 * header, so the key and the text shown to the player cannot drift apart.
 */
#include "core/locale_table.h"

#include "core/codes.h"
#include "core/game.h"

#include <utility>

namespace qx3 {
namespace {

// One key's texts in Russian, Italian, German, French, Turkish, Spanish and Portuguese. An
// empty text leaves that language showing the key. The fonts hold lower case and only a few
// accented letters, so the drawn texts are written in lower case and the Latin ones without
// the accents the fonts lack.
struct Row {
    // Rows are filled by position, so the order here must match the order of the texts in every
    // row. A text left out in the middle still compiles: each later text moves one language to the
    // left and the last field stays empty. An untranslated language therefore needs an explicit
    // "", as in the "jetpack" row. A new language needs a field here, a text in each row and a
    // pair in sc_locale_config. The views point at string literals, which live as long as the
    // program.
    std::string_view key, ru, it, de, fr, tr, es, pt;
};

// Keys are matched byte for byte, with their "#", their double spaces if any and the space before
// "!", so a caller whose text differs slightly gets the English text with no error. Lesson lines
// that repeat share a row: the second line of lesson_text[1] equals that of lesson_text[0]. The
// empty second line of lesson_text[2] needs no row, because sc_locale answers the empty key
// itself. A long translation is drawn smaller by sc_locale_resize: "saw" as "testere" gets 3 / 7,
// about 0.43, so short wording keeps a caption readable.
constexpr Row rows[] = {
    {"english", "русский", "italiano", "deutsch", "français", "türkçe", "español", "portugues"},
    {"play", "играть", "giocare", "spielen", "jouer", "oynamak", "jugar", "jogar"},
    {"next", "далее", "avanti", "weiter", "suivant", "ileri", "siguiente", "seguinte"},
    {"menu", "меню", "", "menü", "menu", "menü", "menu", "menu"},
    {"resume", "продолжить", "riprendi", "weiter spielen", "reprendre", "devam et", "continuar",
     "continuar"},
    {"equip", "выбрать", "equipaggia", "ausrüsten", "equiper", "kuşan", "equipar", "equipar"},
    {"change", "сменить", "cambia", "wechseln", "changer", "değiştir", "cambiar", "trocar"},
    {"spin", "крутить", "gira", "drehen", "tourner", "çevir", "girar", "girar"},
    {"get", "получить", "ottieni", "holen", "obtenir", "al", "obtener", "obter"},
    {"review", "отзыв", "recensione", "bewerten", "avis", "değerlendir", "valorar", "classificar"},
    {"check update", "обновить", "aggiorna", "aktualisieren", "mettre a jour", "güncelle",
     "actualizar", "atualizar"},
    {"more games", "ещё игры", "altri giochi", "mehr spiele", "plus de jeux", "daha fazla oyun",
     "mas juegos", "mais jogos"},
    {"respawn", "респаун", "rigenerarsi", "respawn", "reapparition", "yeniden doğmak",
     "reaparicion", "reaparecimento"},
    {"guns", "оружие", "armi", "waffen", "armes", "silahlar", "armas", "armas"},
    {"heroes", "герои", "eroi", "helden", "heros", "kahramanlar", "heroes", "herois"},
    {"skills", "умения", "poteri", "fähigkeiten", "pouvoirs", "yetenekler", "habilidades",
     "habilidades"},
    {"monsters", "монстры", "mostri", "monster", "monstres", "canavarlar", "monstruos", "monstros"},
    {"boss", "босс", "", "boss", "boss", "patron", "jefe", "chefe"},
    {"bosses", "боссы", "", "bosse", "boss", "patronlar", "jefes", "chefes"},
    {"music", "музыка", "musica", "musik", "musique", "müzik", "musica", "musica"},
    {"sound", "звук", "suono", "ton", "son", "ses", "sonido", "som"},
    {"controls", "управление", "comandi", "steuerung", "commandes", "kontroller", "controles",
     "comandos"},
    {"shop", "магазин", "", "shop", "boutique", "mağaza", "tienda", "loja"},
    {"challenges", "испытания", "sfide", "herausforderungen", "defis", "görevler", "desafios",
     "desafios"},
    {"settings", "настройки", "impostazioni", "einstellungen", "options", "ayarlar", "ajustes",
     "definicoes"},
    {"stats", "статистика", "statistiche", "statistik", "statistiques", "istatistik",
     "estadisticas", "registos"},
    {"paused", "пауза", "in pausa", "pausiert", "pause", "duraklatıldı", "en pausa", "em pausa"},
    {"complete", "пройдено", "completato", "geschafft", "fini", "tamamlandı", "completado",
     "concluido"},
    {"intro", "обучение", "tutorial", "einführung", "tutoriel", "eğitim", "tutorial", "tutorial"},
    {"stage", "этап", "fase", "etappe", "etape", "bölüm", "etapa", "etapa"},
    {"level", "уровень", "livello", "level", "niveau", "seviye", "nivel", "nivel"},
    {"arena", "арена", "arena", "arena", "arene", "arena", "arena", "arena"},
    {"speedrun", "на время", "a tempo", "zeitrennen", "contre la montre", "zamana karşı",
     "contrarreloj", "contra o tempo"},
    {"best time", "лучшее время", "tempo migliore", "bestzeit", "meilleur temps", "en iyi süre",
     "mejor tiempo", "melhor tempo"},
    {"time", "время", "tempo", "zeit", "temps", "süre", "tiempo", "tempo"},
    {"best", "рекорд", "record", "rekord", "record", "rekor", "record", "recorde"},
    {"attempt", "попытка", "tentativo", "versuch", "essai", "deneme", "intento", "tentativa"},
    {"reward", "награда", "premio", "belohnung", "recompense", "ödül", "premio", "premio"},
    {"secret", "секрет", "segreto", "geheimnis", "secret", "sır", "secreto", "segredo"},
    {"collected", "собрано", "raccolti", "gesammelt", "trouves", "toplandı", "recogidos",
     "recolhidos"},
    {"empty", "пусто", "vuoto", "leer", "vide", "boş", "vacio", "vazio"},
    {"damage", "урон", "danno", "schaden", "degats", "hasar", "daño", "dano"},
    {"boost weapon", "усиление оружия", "arma potenziata", "waffen-boost", "arme renforcee",
     "silah güçlendirme", "arma mejorada", "arma reforçada"},
    {"regeneration", "регенерация", "rigenerazione", "regeneration", "regeneration", "yenilenme",
     "regeneracion", "regeneracao"},
    {"shield", "щит", "scudo", "schild", "bouclier", "kalkan", "escudo", "escudo"},
    {"rate of fire", "скорострельность", "cadenza di fuoco", "feuerrate", "cadence de tir",
     "atış hızı", "cadencia de fuego", "cadencia de tiro"},
    {"medkits drop", "аптечки с врагов", "kit medici dai nemici", "medikits als beute",
     "kits de soin des ennemis", "ilk yardım kitleri", "botiquines de enemigos",
     "kits medicos dos inimigos"},
    {"guns drop", "оружие с врагов", "armi dai nemici", "waffen als beute", "armes des ennemis",
     "düşen silahlar", "armas de enemigos", "armas dos inimigos"},
    {"double jump", "двойной прыжок", "doppio salto", "doppelsprung", "double saut", "çift zıplama",
     "doble salto", "salto duplo"},
    {"jetpack", "джетпак", "", "", "", "", "", ""},
    {"big jetpack", "большой джетпак", "jetpack grande", "großer jetpack", "grand jetpack",
     "büyük jetpack", "jetpack grande", "jetpack grande"},
    {"resurrection", "воскрешение", "resurrezione", "wiederbelebung", "resurrection", "diriliş",
     "resurreccion", "ressurreicao"},
    {"boost speed", "ускорение", "scatto", "tempo-boost", "course rapide", "hız artışı",
     "velocidad extra", "velocidade extra"},
    {"quad damage", "четверной урон", "danno quadruplo", "vierfacher schaden", "degats x4",
     "4 kat hasar", "daño x4", "dano x4"},
    {"saw", "пила", "sega", "säge", "scie", "testere", "sierra", "serra"},
    {"cheat", "чит", "trucco", "cheat", "triche", "hile", "truco", "trapaça"},
    {"mode", "режим", "modo", "modus", "mode", "mod", "modo", "modo"},
    {"control scheme", "схема управления", "schema comandi", "steuerschema", "type de commandes",
     "kontrol şeması", "esquema de control", "esquema de comandos"},
    {"tap to continue", "нажми, чтобы продолжить", "tocca per continuare", "tippen zum fortfahren",
     "touchez pour continuer", "devam etmek için dokun", "toca para continuar",
     "toque para continuar"},
    {"..ooh!", "..ох!", "", "", "", "", "", ""},
    {"like the game ?#leave a comment, friend !", "нравится игра ?#оставь отзыв, друг !",
     "ti piace il gioco ?#lascia un commento, amico !",
     "gefällt dir das spiel ?#schreib einen kommentar, freund !",
     "tu aimes le jeu ?#laisse un commentaire, ami !",
     "oyunu beğendin mi ?#bir yorum bırak, dostum !",
     "te gusta el juego ?#deja un comentario, amigo !",
     "gostou do jogo ?#deixe um comentario, amigo !"},
    {"new#coming soon#in updates", "новые скоро#в обновлениях",
     "nuove sfide#in arrivo#con gli aggiornamenti", "neu#bald verfügbar#in updates",
     "nouveau a venir dans #les mises a jour", "yeni#yakında#güncellemelerde",
     "nuevo#muy pronto#en actualizaciones", "novo em breve #em atualizacoes"},
    {share_text, "Классная игра! Сыграй", "Bel gioco! Provalo", "Cooles Spiel! Spiel es",
     "Super jeu ! Essaie-le", "Harika oyun! Oyna", "¡Juego genial! Juégalo",
     "Jogo incrível! Experimenta"},
    {"welcome#to the game, friend !", "добро пожаловать#в игру, друг !",
     "benvenuto#nel gioco, amico !", "willkommen#im spiel, freund !",
     "bienvenue#dans le jeu, ami !", "oyuna#hoş geldin, dostum !", "bienvenido#al juego, amigo !",
     "bem-vindo#ao jogo, amigo !"},
    {"how to climb over the wall", "как перелезть через стену", "come scavalcare il muro",
     "wie man über die wand klettert", "comment franchir le mur", "duvarın üstünden nasıl geçilir",
     "como trepar el muro", "como trepar o muro"},
    {story_caption[0], "однажды тихим днём в пустыне...", "un giorno tranquillo nel deserto...",
     "ein ruhiger tag in der wüste...", "un jour calme dans le desert...", "çölde sakin bir gün...",
     "un dia tranquilo en el desierto...", "um dia calmo no deserto..."},
    {story_caption[1], "из песка полезли монстры !", "dalla sabbia uscirono i mostri !",
     "monster kamen aus dem sand !", "des monstres sortent du sable !", "kumdan canavarlar çıktı !",
     "monstruos salieron de la arena !", "monstros sairam da areia !"},
    {story_caption[2], "хватай оружие и дай отпор, друг !", "prendi un'arma e combatti, amico !",
     "schnapp dir eine waffe und wehr dich, freund !", "prends une arme et riposte, ami !",
     "bir silah kap ve savaş, dostum !", "toma un arma y pelea, amigo !",
     "pega uma arma e luta, amigo !"},
    {lesson_text[0].first, "перелезь через стену", "scavalca il muro", "klettere über die wand",
     "franchis le mur", "duvarı aş", "trepa el muro", "sobe o muro"},
    {lesson_text[0].second, "держи 1 и жми 2", "tieni 1 e tocca 2", "halte 1 und tippe 2",
     "maintiens 1 et touche 2", "1'i basılı tut, 2'ye dokun", "manten 1 y toca 2",
     "segura 1 e toca 2"},
    {lesson_text[1].first, "ещё раз, перелезь через стену", "ancora una volta, scavalca il muro",
     "noch einmal, klettere über die wand", "encore une fois, franchis le mur",
     "bir kez daha, duvarı aş", "otra vez, trepa el muro", "outra vez, sobe o muro"},
    {lesson_text[2].first, "держи прыжок и жми стрелки,#чтобы лезть между стенами",
     "tieni salto e tocca le frecce#per salire tra due muri",
     "halte sprung und tippe die pfeile,#um zwischen zwei wänden zu klettern",
     "maintiens saut et touche les fleches#pour grimper entre deux murs",
     "zıplamayı basılı tut, oklara dokun#iki duvar arasında tırman",
     "manten salto y toca las flechas#para trepar entre dos muros",
     "segura o salto e toca nas setas#para subir entre duas paredes"},
    {lesson_text[3].first, "держи прыжок, чтобы зацепиться за стену",
     "tieni salto per aggrapparti al muro", "halte sprung, um an der wand zu hängen",
     "maintiens saut pour t'accrocher au mur", "duvara tutunmak için zıplamayı basılı tut",
     "manten salto para agarrarte al muro", "segura o salto para agarrar a parede"},
    {lesson_text[3].second, "подожди немного перед прыжком", "aspetta un po' prima del salto",
     "warte kurz vor dem sprung", "attends un peu avant le saut", "zıplamadan önce biraz bekle",
     "espera un poco antes del salto", "espera um pouco antes do salto"},
};

// Brazilian Portuguese's own texts; every other key shows the Portuguese one.
constexpr std::pair<std::string_view, std::string_view> brazilian[] = {
    {"english", "brasileiro"},           {"review", "avaliar"},     {"respawn", "renascimento"},
    {"settings", "configuracoes"},       {"stats", "estatisticas"}, {"paused", "pausado"},
    {"rate of fire", "taxa de disparo"},
};

} // namespace

// Loads all languages at once, whatever the current setting is, so changing the language needs no
// second build. Before the first build the table is empty and sc_locale finds no translation,
// which leaves the keys showing in English. A rebuild destroys the old strings, so no pointer or
// reference into the table may be kept across this call; sc_locale hands out copies for that
// reason of lifetime.
void sc_locale_config(Game& g)
{
    // Must be a reference: a copy would be filled and then thrown away at the end of the function.
    auto& t = g.locale;
    // Drops whatever the table held, so an entry or text that the rows below do not supply cannot
    // survive a rebuild.
    t = {};
    for (const Row& r : rows) {
        // Creates the key's map on first use. A key that appears in two rows shares one map, where
        // the later row's texts win and its empty ones leave the earlier texts in place. A row
        // with no texts at all would still leave an entry, but an empty one, which sc_locale
        // treats like a missing key.
        auto& texts = t.entries[std::string(r.key)];
        // The one place that ties a column to its language id; a wrong pair here would show one
        // language's texts under another for every key. English has no pair because sc_locale
        // returns before it searches the table. Chinese has none either, so with that setting each
        // key is shown as it stands.
        const std::pair<int, std::string_view> by_language[] = {
            {locale_russian, r.ru},    {locale_italian, r.it}, {locale_german, r.de},
            {locale_french, r.fr},     {locale_turkish, r.tr}, {locale_spanish, r.es},
            {locale_portuguese, r.pt},
        };
        // An empty text must not be stored: sc_locale would find it and return "" as a valid
        // translation, and the caption would come out blank instead of showing the key. So
        // "jetpack" ends up with a Russian entry alone, and "menu" with six entries, all but the
        // Italian one, while "play" gets all seven.
        for (auto [id, text] : by_language)
            if (!text.empty())
                texts[id] = text;
    }
    // Adds to the maps built above, which is why it comes after them. The fall-back to Portuguese
    // is made at look-up and not copied in here, so editing a Portuguese text changes the
    // Brazilian one as well, except for the keys in this list: "settings" stays "configuracoes"
    // whatever the Portuguese column says. This loop has no test for empty texts, so each pair
    // must carry one; an empty one would hide the Portuguese text. A key that no row holds would
    // get an entry with Brazilian alone.
    for (auto [key, text] : brazilian)
        t.entries[std::string(key)][locale_brazilian] = text;
}

} // namespace qx3
