<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sv">
<context>
    <name>ChoicesFile</name>
    <message>
        <source>filen är avbruten; valen från första starten gäller</source>
        <translation>the file is cut short; the choices of a first start apply</translation>
    </message>
    <message>
        <source>rad %1 är inget val som går att göra och hoppas över</source>
        <translation>line %1 holds no choice that can be made and is passed over</translation>
    </message>
    <message>
        <source>det går inte att läsa filen (%1); valen från första starten gäller</source>
        <translation>the file cannot be read (%1); the choices of a first start apply</translation>
    </message>
    <message>
        <source>det går inte att spara valen (%1)</source>
        <translation>the choices cannot be saved (%1)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klangvik: ingen skärm att visa fönstren på (%1 är inte satt)
</source>
        <translation>klangvik: no display to show the windows on (%1 is not set)
</translation>
    </message>
    <message>
        <source>klangvik: skärmen %1 svarar inte, fönstren kan inte visas
</source>
        <translation>klangvik: the display %1 does not answer, the windows cannot be shown
</translation>
    </message>
    <message>
        <source>Användning: klangvik [--help] [--version] [Qt-flaggor]
Öva notläsning: namnge sexton noter på piano, gitarr eller med notnamn.

  --help     visa den här hjälpen och avsluta
  --version  visa programmets namn och version och avsluta

Spela på ditt eget instrument: välj Mikrofon i menyn och spela noten som
frågas. Ha hörlurar när Ljud är på, så hör mikrofonen bara dig. Ställ
ingångsnivån i ljudinställningarna så att nivåmätaren rör sig tydligt när
du spelar men knappt alls när det är tyst.

Mer finns i manualsidan: man klangvik
</source>
        <translation>Usage: klangvik [--help] [--version] [Qt options]
Practise reading music notation: name sixteen notes on a piano, a guitar or by their letters.

  --help     show this help and exit
  --version  show the program&apos;s name and version and exit

Play on your own instrument: choose Microphone in the menu and play the note
asked. Wear headphones while Sound is on, so that the microphone hears only
you. Set the input level in the sound settings so that the level meter moves
clearly when you play but hardly at all in silence.

More in the manual page: man klangvik
</translation>
    </message>
    <message>
        <source>klangvik: på Wayland bestämmer kompositorn var fönstren står; med XWayland (QT_QPA_PLATFORM=xcb) står de där programmet lägger dem
</source>
        <translation>klangvik: on Wayland the compositor decides where the windows go; on XWayland (QT_QPA_PLATFORM=xcb) they keep the program&apos;s layout
</translation>
    </message>
</context>
<context>
    <name>ConfusionList</name>
    <message>
        <source>%1 i stället för %2, en gång</source>
        <translation>%1 instead of %2, once</translation>
    </message>
    <message>
        <source>%1 i stället för %2, %3 gånger</source>
        <translation>%1 instead of %2, %3 times</translation>
    </message>
</context>
<context>
    <name>FrmAckord</name>
    <message>
        <source>Ackordnamn</source>
        <translation>Chord name</translation>
    </message>
    <message>
        <source>Greppet &quot;%1&quot; anger sträng &quot;%2&quot; som tjock, men strängarna är 1 till 6.</source>
        <translation>The fingering &quot;%1&quot; names &quot;%2&quot; as its thickest string, but the strings are 1 to 6.</translation>
    </message>
    <message>
        <source>Ackordvisaren</source>
        <translation>Chord viewer</translation>
    </message>
    <message>
        <source>sträng %1 tyst</source>
        <translation>string %1 muted</translation>
    </message>
    <message>
        <source>sträng %1 öppen</source>
        <translation>string %1 open</translation>
    </message>
    <message>
        <source>sträng %1 band %2</source>
        <translation>string %1 fret %2</translation>
    </message>
    <message>
        <source>ackord_title.png</source>
        <comment>the title picture in the translation&apos;s language</comment>
        <translation>chords_title.png</translation>
    </message>
    <message>
        <source>Grundton</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Ackord</source>
        <translation>Chord</translation>
    </message>
</context>
<context>
    <name>FrmHelp</name>
    <message>
        <source>Programmering - Klangvik-teamet</source>
        <translation>Programming - the Klangvik team</translation>
    </message>
    <message>
        <source>Idé - Klangvik-teamet</source>
        <translation>Idea - the Klangvik team</translation>
    </message>
    <message>
        <source>Design - Klangvik-teamet</source>
        <translation>Design - the Klangvik team</translation>
    </message>
    <message>
        <source>© 2026 Klangvik-teamet</source>
        <translation>© 2026 the Klangvik team</translation>
    </message>
    <message>
        <source>Om Klangvik %1</source>
        <translation>About Klangvik %1</translation>
    </message>
    <message>
        <source>Fri programvara, får spridas fritt. 2026</source>
        <translation>Free software, free to share. 2026</translation>
    </message>
    <message>
        <source>Kontakt: github.com/klangvik/klangvik</source>
        <translation>Contact: github.com/klangvik/klangvik</translation>
    </message>
    <message>
        <source>Om Klangvik</source>
        <translation>About Klangvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmHuvud</name>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Tryck på den bokstav som motsvarar rätt ton</source>
        <translation>Press the letter of the right note</translation>
    </message>
    <message>
        <source>Klangvik</source>
        <translation>Klangvik</translation>
    </message>
    <message>
        <source>Meny</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Om Klangvik</source>
        <translation>About Klangvik</translation>
    </message>
    <message>
        <source>Notnamn</source>
        <translation>Note name</translation>
    </message>
    <message>
        <source>Gitarrhals</source>
        <translation>Guitar neck</translation>
    </message>
    <message>
        <source>Mikrofonnivå</source>
        <translation>Microphone level</translation>
    </message>
</context>
<context>
    <name>FrmKlavier</name>
    <message>
        <source>Klaviatur</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>FrmStatistik</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Noter</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Inga svar ännu</source>
        <translation>No answers yet</translation>
    </message>
    <message>
        <source>Omgångar</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Vanligaste förväxlingar</source>
        <translation>Most frequent mix-ups</translation>
    </message>
    <message>
        <source>Senaste omgången: %1 av 16 rätt, %2 noter per minut</source>
        <translation>Latest round: %1 of 16 right, %2 notes per minute</translation>
    </message>
    <message>
        <source>%1 besvarad som %2</source>
        <translation>%1 answered as %2</translation>
    </message>
    <message>
        <source>Inga fel ännu</source>
        <translation>No mistakes yet</translation>
    </message>
    <message>
        <source>sv_SE</source>
        <comment>the locale whose numbers the statistics show</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>%1: %2 av %3 rätt, median %4 s</source>
        <translation>%1: %2 of %3 right, median %4 s</translation>
    </message>
    <message>
        <source>Peka på en not eller välj en med piltangenterna för att se dess siffror.</source>
        <translation>Point at a note or choose one with the arrow keys to see its figures.</translation>
    </message>
    <message>
        <source>statistik_title.png</source>
        <comment>the title picture in the translation&apos;s language</comment>
        <translation>statistics_title.png</translation>
    </message>
</context>
<context>
    <name>GuitarNeck</name>
    <message>
        <source>Sträng %1 öppen: %2</source>
        <translation>String %1 open: %2</translation>
    </message>
    <message>
        <source>Sträng %1, band %2: %3</source>
        <translation>String %1, fret %2: %3</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>åtkomst nekas</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>det är en mapp</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>filen eller mappen finns inte</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>en del av sökvägen är ingen mapp</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>disken är full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>filsystemet är skrivskyddat</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>Det går inte att skapa filen %1: %2.</source>
        <translation>Cannot create the file %1: %2.</translation>
    </message>
    <message>
        <source>Det går inte att spara i filen %1: %2.</source>
        <translation>Cannot save to the file %1: %2.</translation>
    </message>
    <message>
        <source>Det går inte att läsa filen %1: %2.</source>
        <translation>Cannot read the file %1: %2.</translation>
    </message>
    <message>
        <source>Det går inte att radera filen %1: %2.</source>
        <translation>Cannot delete the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>&amp;C-dur / a-moll</source>
        <translation>&amp;C major / A minor</translation>
    </message>
    <message>
        <source>&amp;G-dur / e-moll</source>
        <translation>&amp;G major / E minor</translation>
    </message>
    <message>
        <source>&amp;D-dur / h-moll</source>
        <translation>&amp;D major / B minor</translation>
    </message>
    <message>
        <source>A-dur / fiss-moll</source>
        <translation>A major / F♯ minor</translation>
    </message>
    <message>
        <source>E-dur / ciss-moll</source>
        <translation>E major / C♯ minor</translation>
    </message>
    <message>
        <source>H-dur / giss-moll</source>
        <translation>B major / G♯ minor</translation>
    </message>
    <message>
        <source>Fiss-dur / diss-moll</source>
        <translation>F♯ major / D♯ minor</translation>
    </message>
    <message>
        <source>Ciss-dur / aiss-moll</source>
        <translation>C♯ major / A♯ minor</translation>
    </message>
    <message>
        <source>&amp;F-dur / d-moll</source>
        <translation>&amp;F major / D minor</translation>
    </message>
    <message>
        <source>B-dur / g-moll</source>
        <translation>B♭ major / G minor</translation>
    </message>
    <message>
        <source>Ess-dur / c-moll</source>
        <translation>E♭ major / C minor</translation>
    </message>
    <message>
        <source>Ass-dur / f-moll</source>
        <translation>A♭ major / F minor</translation>
    </message>
    <message>
        <source>Dess-dur / b-moll</source>
        <translation>D♭ major / B♭ minor</translation>
    </message>
    <message>
        <source>Gess-dur / ess-moll</source>
        <translation>G♭ major / E♭ minor</translation>
    </message>
    <message>
        <source>Cess-dur / ass-moll</source>
        <translation>C♭ major / A♭ minor</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Arkiv</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Starta om</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Ackord&amp;visaren</source>
        <translation>&amp;Chord viewer</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>&amp;Gitarr</source>
        <translation>&amp;Guitar</translation>
    </message>
    <message>
        <source>&amp;Piano</source>
        <translation>&amp;Piano</translation>
    </message>
    <message>
        <source>&amp;Notnamn</source>
        <translation>&amp;Note names</translation>
    </message>
    <message>
        <source>&amp;Klaver</source>
        <translation>C&amp;lef</translation>
    </message>
    <message>
        <source>&amp;Båda</source>
        <translation>&amp;Grand staff</translation>
    </message>
    <message>
        <source>&amp;G-Klav</source>
        <translation>&amp;Treble clef</translation>
    </message>
    <message>
        <source>&amp;F-Klav</source>
        <translation>&amp;Bass clef</translation>
    </message>
    <message>
        <source>&amp;Förtecken</source>
        <translation>&amp;Accidentals</translation>
    </message>
    <message>
        <source>&amp;Korsförtecken</source>
        <translation>&amp;Sharps</translation>
    </message>
    <message>
        <source>&amp;B-Förtecken</source>
        <translation>&amp;Flats</translation>
    </message>
    <message>
        <source>&amp;Rotera gitarr</source>
        <translation>Rotate &amp;guitar</translation>
    </message>
    <message>
        <source>S&amp;tatistik</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>S&amp;para framsteg</source>
        <translation>Save &amp;progress</translation>
    </message>
    <message>
        <source>Öva svaga t&amp;oner</source>
        <translation>Practise &amp;weak notes</translation>
    </message>
    <message>
        <source>&amp;Ljud</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Dölj</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>&amp;Avsluta</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Hjälp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Om</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Meny</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Mikrofon</source>
        <translation>&amp;Microphone</translation>
    </message>
    <message>
        <source>&amp;Altklav</source>
        <translation>&amp;Alto clef</translation>
    </message>
    <message>
        <source>&amp;Tenorklav</source>
        <translation>T&amp;enor clef</translation>
    </message>
    <message>
        <source>To&amp;nart</source>
        <translation>&amp;Key</translation>
    </message>
    <message>
        <source>&amp;Slumpvis</source>
        <translation>&amp;Random</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nej</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Microphone</name>
    <message>
        <source>Mikrofon</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Mikrofonen kunde inte slås på: ingen ljudingång hittades.</source>
        <translation>The microphone could not be turned on: no sound input was found.</translation>
    </message>
    <message>
        <source>Mikrofonen kunde inte slås på: ljudsystemet nekade programmet att spela in.</source>
        <translation>The microphone could not be turned on: the sound system refused to let the program record.</translation>
    </message>
    <message>
        <source>Mikrofonen stängdes av: ljudingången slutade fungera.</source>
        <translation>The microphone was turned off: the sound input stopped working.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>Rätt svarat</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Fel svarat, rätt svar är %1</source>
        <translation>Wrong, the correct answer is %1</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>Rätt.</source>
        <translation>Correct.</translation>
    </message>
    <message>
        <source>Fel, rätt svar är %1.</source>
        <translation>Wrong, the correct answer is %1.</translation>
    </message>
    <message>
        <source>Ton %1 av %2.</source>
        <translation>Note %1 of %2.</translation>
    </message>
    <message>
        <source>Resultat: %1 av %2.</source>
        <translation>Result: %1 of %2.</translation>
    </message>
</context>
<context>
    <name>RoundChart</name>
    <message>
        <source>rätt av 16</source>
        <translation>right out of 16</translation>
    </message>
    <message>
        <source>noter per minut</source>
        <translation>notes per minute</translation>
    </message>
</context>
<context>
    <name>SavedProgress</name>
    <message>
        <source>Sluta spara och radera dina sparade framsteg?</source>
        <translation>Stop saving and delete your saved progress?</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Ljud</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Ljudet kunde inte slås på: FluidSynth-biblioteket saknas.</source>
        <translation>Sound could not be turned on: the FluidSynth library is missing.</translation>
    </message>
    <message>
        <source>Ljudet kunde inte slås på: ingen SoundFont-fil hittades (%1).</source>
        <translation>Sound could not be turned on: no SoundFont file was found (%1).</translation>
    </message>
    <message>
        <source>Ljudet kunde inte slås på: SoundFont-filen %1 gick inte att läsa.</source>
        <translation>Sound could not be turned on: the SoundFont file %1 could not be read.</translation>
    </message>
    <message>
        <source>Ljudet kunde inte slås på: ingen ljudutgång hittades.</source>
        <translation>Sound could not be turned on: no sound output was found.</translation>
    </message>
    <message>
        <source>Ljudet stängdes av: ljudutgången slutade fungera och gick inte att öppna igen.</source>
        <translation>Sound was turned off: the sound output stopped working and could not be opened again.</translation>
    </message>
    <message>
        <source>Ljudet går till JACK, men där finns inga uppspelningsportar att ansluta det till, så ingenting hörs. Anslut utgångarna från fluidsynth själv, till exempel i en patchbay.</source>
        <translation>Sound goes to JACK, but it has no playback ports to connect it to, so nothing is heard. Connect the outputs of fluidsynth yourself, for instance in a patchbay.</translation>
    </message>
</context>
<context>
    <name>StaffView</name>
    <message>
        <source>Ton %1 av %2: %3</source>
        <translation>Note %1 of %2: %3</translation>
    </message>
    <message>
        <source>, frågas</source>
        <translation>, asked</translation>
    </message>
    <message>
        <source>, rätt</source>
        <translation>, right</translation>
    </message>
    <message>
        <source>, fel</source>
        <translation>, wrong</translation>
    </message>
    <message>
        <source>Notsystem i %1</source>
        <translation>Staff in %1</translation>
    </message>
</context>
<context>
    <name>modAckord</name>
    <message>
        <source>Ackordfilen %1 finns inte.</source>
        <translation>The chord file %1 does not exist.</translation>
    </message>
    <message>
        <source>Ackordfilen %1 är för stor (över %2 MB).</source>
        <translation>The chord file %1 is too large (over %2 MB).</translation>
    </message>
    <message>
        <source>Ackordfilen %1 kan inte öppnas.</source>
        <translation>The chord file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Ackordfilen %1 kan inte läsas.</source>
        <translation>The chord file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Ackordfilen %1 slutar på rad %2 med ett ackordnamn utan grepp.</source>
        <translation>The chord file %1 ends on line %2 with a chord name without a fingering.</translation>
    </message>
    <message>
        <source>Ackordnamnet på rad %2 i ackordfilen %1 är för långt (över %3 tecken).</source>
        <translation>The chord name on line %2 of the chord file %1 is too long (over %3 characters).</translation>
    </message>
    <message>
        <source>Ackordfilen %1 har fler än %2 ackord; läsningen slutade på rad %3.</source>
        <translation>The chord file %1 has more than %2 chords; reading stopped on line %3.</translation>
    </message>
</context>
</TS>
