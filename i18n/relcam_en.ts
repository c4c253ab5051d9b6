<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>LoadingNotice</name>
    <message>
        <source>„%1“ wird geladen …</source>
        <translation>Loading “%1” …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bricht das Laden ab; das bisherige Bild bleibt (Esc)</source>
        <translation>Cancels loading; the picture shown stays (Esc)</translation>
    </message>
</context>
<context>
    <name>relcam::ExportController</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save frame</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Ordner mit PNG-Bildern (*)</source>
        <translation>Folder of PNG pictures (*)</translation>
    </message>
    <message>
        <source>Lauf exportieren</source>
        <translation>Export run</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Ein Export läuft noch. Abbrechen und beenden?</source>
        <translation>An export is still being written. Cancel it and quit?</translation>
    </message>
    <message>
        <source>„%1“ ist bereits vorhanden.
Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Ein Export läuft noch. Abbrechen und einen neuen beginnen?</source>
        <translation>An export is still being written. Cancel it and start a new one?</translation>
    </message>
    <message>
        <source>Messwerte exportieren</source>
        <translation>Export measurements</translation>
    </message>
    <message>
        <source>Messwerte, CSV-Tabelle (*.csv)</source>
        <translation>Measurements, CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>relcam::ExportJob</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>relcam::FrameZoom</name>
    <message>
        <source>Vergrößerung: %1×</source>
        <translation>Magnification: %1×</translation>
    </message>
</context>
<context>
    <name>relcam::GuidedLesson</name>
    <message>
        <source>1 Was die Kamera sieht</source>
        <translation>1 What the camera sees</translation>
    </message>
    <message>
        <source>Das Fahrrad fährt mit 0,8 c an der Kamera vorbei. Wird es länger oder kürzer aussehen, während es sich nähert? Und während es sich entfernt?</source>
        <translation>The bike passes the camera at 0.8 c. Will it look longer or shorter while it approaches? And while it moves away?</translation>
    </message>
    <message>
        <source>Vergleicht die Länge des Fahrrads im Kamerabild mit dem Fahrrad in Ruhe darunter: erst, solange es von links kommt, dann, wenn es rechts davonfährt.</source>
        <translation>Compare the bike&apos;s length in the camera picture with the bike at rest below it: first while it comes from the left, then as it leaves to the right.</translation>
    </message>
    <message>
        <source>Beim Nähern erscheint das Fahrrad gedehnt, beim Entfernen gestaucht: Die Kamera nimmt in einem Augenblick Licht auf, das von den weiter entfernten Punkten früher losgeflogen ist, als das Fahrrad noch weiter zurück war.</source>
        <translation>Approaching, the bike appears stretched; moving away, squeezed: in one instant the camera records light that left the farther points earlier, when the bike was still farther back.</translation>
    </message>
    <message>
        <source>2 Gemessen oder gesehen?</source>
        <translation>2 Measured or seen?</translation>
    </message>
    <message>
        <source>Mit Uhren im Labor gemessen sind die Stäbe bei 0,8 c auf 0,6 ihrer Breite verkürzt. Zeigt das Kamerabild dieselbe Verkürzung?</source>
        <translation>Measured with clocks in the lab, the rods at 0.8 c are shortened to 0.6 of their width. Does the camera picture show the same shortening?</translation>
    </message>
    <message>
        <source>Oben das Kamerabild, unten derselbe Augenblick, wie ihn Messungen zu einer Laborzeit ergeben: Vergleicht Breite, Abstände und Form der Stäbe in beiden Bildern.</source>
        <translation>Above, the camera picture; below, the same instant as measurements at one lab time give it: compare the width, the spacing and the shape of the rods in both pictures.</translation>
    </message>
    <message>
        <source>Messen heißt, alle Punkte zur selben Laborzeit festzuhalten: Das ergibt die gleichmäßige Verkürzung auf 0,6. Die Kamera nimmt Licht auf, das zu verschiedenen Zeiten ausgesandt wurde, darum ist ihr Bild gedehnt oder gestaucht und die Stäbe sind gebogen. Wann das Licht ankommt, ist nicht, wann es ausgesandt wurde.</source>
        <translation>Measuring means taking all points at the same lab time: that gives the even shortening to 0.6. The camera records light that was emitted at different times, so its picture is stretched or squeezed and the rods are bent. When the light arrives is not when it was emitted.</translation>
    </message>
    <message>
        <source>3 Schnell vorbei: gestreckt und gestaucht</source>
        <translation>3 Rushing past: stretched and squeezed</translation>
    </message>
    <message>
        <source>Das Auto fährt mit 0,6 c. Gemessen ist es auf 0,8 seiner Länge verkürzt. Wie lang erscheint es der Kamera, solange es sich nähert, und wie lang, wenn es sich entfernt?</source>
        <translation>The car moves at 0.6 c. Measured, it is shortened to 0.8 of its length. How long does it appear to the camera while it approaches, and how long as it moves away?</translation>
    </message>
    <message>
        <source>Haltet den Lauf an (Leertaste), solange das Auto links ist, und zieht das Lineal in der Bildmitte waagerecht über das Auto: Das Verhältnis Bild / Ruhe steht unter den Anzeigen. Dann noch einmal, wenn es rechts davonfährt.</source>
        <translation>Pause the run (Space) while the car is on the left and drag the ruler across the car horizontally through the middle of the picture: the ratio frame / rest shows under the readouts. Then once more as it leaves to the right.</translation>
    </message>
    <message>
        <source>Beim Nähern erscheint jede Strecke gedehnt, beim Entfernen gestaucht. Weit vor und weit hinter der Kamera geht das Verhältnis gegen √((1 + v/c)/(1 − v/c)) = 2 und 1/2 bei 0,6 c, nahe der Kamera liegt es dazwischen. Die Verkürzung auf 0,8 steckt darin: Ohne sie wären es 2,5 und 0,625.</source>
        <translation>Approaching, every stretch appears lengthened; moving away, shortened. Far ahead of and far behind the camera the ratio tends to √((1 + v/c)/(1 − v/c)) = 2 and 1/2 at 0.6 c; near the camera it lies between. The shortening to 0.8 is part of it: without it they would be 2.5 and 0.625.</translation>
    </message>
    <message>
        <source>4 Der Würfel dreht sich scheinbar</source>
        <translation>4 The die seems to turn</translation>
    </message>
    <message>
        <source>Der Würfel zieht mit 0,6 c an der Kamera vorbei, seine Vorderseite (1) ihr zugewandt. Welche Seiten sieht die Kamera, wenn er genau vor ihr ist?</source>
        <translation>The die passes the camera at 0.6 c, its front face (1) towards it. Which faces does the camera see when the die is right in front of it?</translation>
    </message>
    <message>
        <source>Achtet darauf, welche Seiten zu sehen sind, während der Würfel am Dreieck (dem Fußpunkt der Kamera) vorbeizieht. Haltet dort an und zeigt auf die Flächen: Die Anzeige „Objektspalte hier“ nennt die Seite.</source>
        <translation>Watch which faces can be seen while the die passes the triangle (the camera&apos;s foot point). Pause there and point at the faces: the readout “Object column here” names the face.</translation>
    </message>
    <message>
        <source>Die Vorderseite ist verkürzt (Kontraktion: 0,8 der Kante), und die Kamera sieht auch die hintere Seitenfläche, denn der Würfel fährt dem Licht von ihr aus dem Weg (Lichtlaufzeit: etwa 0,6 der Kante). Beides zusammen sieht aus wie ein um arcsin 0,6 = 36,9° gedrehter Würfel, genau so für einen kleinen Würfel weit von der Kamera; hier misst das Bild 129 und 95 von 160 Pixeln, rund 36°.</source>
        <translation>The front face is shortened (contraction: 0.8 of the edge), and the camera sees the trailing side face too, because the die moves out of the way of the light from it (light travel: about 0.6 of the edge). Together they look like a die turned by arcsin 0.6 = 36.9°, exactly so for a small die far from the camera; here the picture measures 129 and 95 of 160 pixels, about 36°.</translation>
    </message>
</context>
<context>
    <name>relcam::KeyTable</name>
    <message>
        <source>Start, Pause, Weiter</source>
        <translation>Start, pause, continue</translation>
    </message>
    <message>
        <source>Zurück zum Anfangsbild</source>
        <translation>Back to the start frame</translation>
    </message>
    <message>
        <source>Einzelbild vor</source>
        <translation>One frame forward</translation>
    </message>
    <message>
        <source>Einzelbild zurück</source>
        <translation>One frame back</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Präsentation ein und aus</source>
        <translation>Presentation on and off</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save frame</translation>
    </message>
    <message>
        <source>Laden abbrechen, Präsentation beenden oder Lineal löschen</source>
        <translation>Cancel loading, leave the presentation or clear the ruler</translation>
    </message>
</context>
<context>
    <name>relcam::LessonList</name>
    <message>
        <source>Geführte Lektionen</source>
        <translation>Guided lessons</translation>
    </message>
    <message>
        <source>Jede Lektion stellt das Programm ein, fragt vor dem Lauf nach einer Vorhersage und erklärt danach, was zu sehen war. Die Einstellungen bleiben, wenn man sie beendet.</source>
        <translation>Each lesson sets the program up, asks for a prediction before the run and explains afterwards what was seen. The settings stay when it is left.</translation>
    </message>
    <message>
        <source>Für Lehrkräfte …</source>
        <translation>For teachers …</translation>
    </message>
    <message>
        <source>Lernziele, ein Ablauf für 45 Minuten, Fehlvorstellungen, empfohlene Einstellungen, die Tasten und wie die Seite auf die Geräte der Klasse kommt</source>
        <translation>Learning goals, a 45-minute sequence, misconceptions, recommended settings, the keys and how to get the page onto the class&apos;s devices</translation>
    </message>
</context>
<context>
    <name>relcam::LessonPrompt</name>
    <message>
        <source>Vorhersage: Erst entscheiden, dann den Lauf starten.</source>
        <translation>Prediction: decide first, then start the run.</translation>
    </message>
    <message>
        <source>Worauf achten:</source>
        <translation>What to look for:</translation>
    </message>
    <message>
        <source>Erklärung:</source>
        <translation>Explanation:</translation>
    </message>
    <message>
        <source>Noch einmal</source>
        <translation>Once more</translation>
    </message>
    <message>
        <source>Lauf starten</source>
        <translation>Start the run</translation>
    </message>
    <message>
        <source>Startet den Lauf der Lektion (Leertaste)</source>
        <translation>Starts the lesson&apos;s run (Space)</translation>
    </message>
    <message>
        <source>Nächste Lektion ▸</source>
        <translation>Next lesson ▸</translation>
    </message>
    <message>
        <source>Lektion beenden</source>
        <translation>Leave the lesson</translation>
    </message>
    <message>
        <source>Zurück zum freien Programm; die Einstellungen bleiben</source>
        <translation>Back to the free program; the settings stay</translation>
    </message>
</context>
<context>
    <name>relcam::PictureRefusalText</name>
    <message>
        <source>Das Bild „%1“ lässt sich nicht verwenden: %2.</source>
        <translation>The picture “%1” cannot be used: %2.</translation>
    </message>
    <message>
        <source>%1 Bytes, höchstens %2</source>
        <translation>%1 bytes, at most %2</translation>
    </message>
    <message>
        <source>mehr als %1 Ebenen ineinander</source>
        <translation>nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>sie verweist auf eine andere Datei; nur eingebettete Bilder werden gezeichnet</source>
        <translation>it refers to another file; only embedded pictures are drawn</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>die Datei darf nicht gelesen werden</source>
        <translation>the file may not be read</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht lesen (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>die Datei ist zu groß (%1 Bytes)</source>
        <translation>the file is too large (%1 bytes)</translation>
    </message>
    <message>
        <source>das ist kein Bild im Format PNG, JPEG, BMP, GIF oder SVG</source>
        <translation>it is not a PNG, JPEG, BMP, GIF or SVG picture</translation>
    </message>
    <message>
        <source>das Bild ist zu groß (%1 × %2 Pixel, höchstens %3 Megapixel)</source>
        <translation>the picture is too large (%1 × %2 pixels, at most %3 megapixels)</translation>
    </message>
    <message>
        <source>die Zeichnung ist zu umfangreich (%1)</source>
        <translation>the drawing is too complex (%1)</translation>
    </message>
    <message>
        <source>das Bild ist beschädigt oder unvollständig</source>
        <translation>the picture is damaged or incomplete</translation>
    </message>
    <message>
        <source>mehr als %1 gezeichnete Elemente</source>
        <translation>more than %1 elements drawn</translation>
    </message>
    <message>
        <source>Wiederholungen (&lt;use&gt;) mehr als %1 Ebenen ineinander</source>
        <translation>repetitions (&lt;use&gt;) nested more than %1 deep</translation>
    </message>
    <message>
        <source>nicht in %1 Sekunden gezeichnet</source>
        <translation>not drawn within %1 seconds</translation>
    </message>
    <message>
        <source>der Text ist in UTF-16 oder UTF-32 gespeichert; SVG-Zeichnungen werden in UTF-8 gelesen</source>
        <translation>the text is stored in UTF-16 or UTF-32; SVG drawings are read in UTF-8</translation>
    </message>
    <message>
        <source>das Entpacken wäre zu aufwendig (%1)</source>
        <translation>decoding it would take too much (%1)</translation>
    </message>
    <message>
        <source>Text und Farbprofil ergäben mehr als %1 MB</source>
        <translation>text and colour profile would inflate to more than %1 MB</translation>
    </message>
    <message>
        <source>die Bilddaten ergäben mehr als die %1 Bytes, die das Bild braucht</source>
        <translation>the image data would inflate to more than the %1 bytes the picture needs</translation>
    </message>
    <message>
        <source>%1 Durchgänge oder mehr; höchstens %2, bei großen Bildern weniger</source>
        <translation>%1 scans or more; at most %2, fewer for large pictures</translation>
    </message>
    <message>
        <source>es bräuchte %1 MB Speicher, höchstens %2 MB</source>
        <translation>it would need %1 MB of memory, at most %2 MB</translation>
    </message>
    <message>
        <source>Filter und eingebettetes HTML werden nicht gezeichnet</source>
        <translation>filters and embedded HTML are not drawn</translation>
    </message>
    <message>
        <source>sie bettet eine Zeichnung oder ein anderes Format ein; eingebettet werden nur PNG, JPEG, BMP und GIF</source>
        <translation>it embeds a drawing or another format; only PNG, JPEG, BMP and GIF are embedded</translation>
    </message>
    <message>
        <source>eingebettete Bilder mit zusammen mehr als %1 Megapixeln</source>
        <translation>embedded pictures of more than %1 megapixels together</translation>
    </message>
    <message>
        <source>das Laden wurde abgebrochen</source>
        <translation>loading was cancelled</translation>
    </message>
</context>
<context>
    <name>relcam::PresentationView</name>
    <message>
        <source>Präsentation beenden (Esc)</source>
        <translation>Leave presentation (Esc)</translation>
    </message>
</context>
<context>
    <name>relcam::RotationWorksheet</name>
    <message>
        <source>Die scheinbare Drehung eines schnellen Körpers</source>
        <translation>The apparent rotation of a fast solid</translation>
    </message>
    <message>
        <source>Körper: %1</source>
        <translation>Solid: %1</translation>
    </message>
    <message>
        <source>Abstand der Kamera: d = %1 Pixel</source>
        <translation>Camera distance: d = %1 pixels</translation>
    </message>
    <message>
        <source>Bilder: ein Lichtstrahl je Pixel</source>
        <translation>Pictures: one ray of light per pixel</translation>
    </message>
    <message>
        <source>Bilder: geglättet (jedes Pixel mittelt 16 Lichtstrahlen)</source>
        <translation>Pictures: smoothed (each pixel averages 16 rays of light)</translation>
    </message>
    <message>
        <source>Größe in Ruhe: %1 × %2 × %3 Pixel (Länge × Höhe × Tiefe)</source>
        <translation>Size at rest: %1 × %2 × %3 pixels (length × height × depth)</translation>
    </message>
    <message>
        <source>Der Körper in Ruhe, von vorn</source>
        <translation>The solid at rest, from the front</translation>
    </message>
    <message>
        <source>Vorderseite b_v (mm)</source>
        <translation>front face b_f (mm)</translation>
    </message>
    <message>
        <source>hintere Seitenfläche b_s (mm)</source>
        <translation>trailing side face b_s (mm)</translation>
    </message>
    <message>
        <source>Winkel φ</source>
        <translation>angle φ</translation>
    </message>
    <message>
        <source>Vergleiche φ mit arcsin(v/c). Welche Fläche zeigt das Bild nur mit Lorentz-Kontraktion? Warum sieht die Kamera eine Fläche, die von ihr abgewandt ist?</source>
        <translation>Compare φ with arcsin(v/c). Which face does the picture with Lorentz contraction only show? Why does the camera see a face that is turned away from it?</translation>
    </message>
    <message>
        <source>Der Körper erscheint, bevor er die Kamera erreicht</source>
        <translation>The solid appears before it reaches the camera</translation>
    </message>
    <message>
        <source>Der Körper erscheint mittig vor der Kamera</source>
        <translation>The solid appears centred in front of the camera</translation>
    </message>
    <message>
        <source>Der Körper erscheint, nachdem er die Kamera passiert hat</source>
        <translation>The solid appears after it has passed the camera</translation>
    </message>
    <message>
        <source>Bevor der Körper die Kamera erreicht</source>
        <translation>Before the solid reaches the camera</translation>
    </message>
    <message>
        <source>Mittig vor der Kamera</source>
        <translation>Centred in front of the camera</translation>
    </message>
    <message>
        <source>Nachdem der Körper die Kamera passiert hat</source>
        <translation>After the solid has passed the camera</translation>
    </message>
    <message>
        <source>Bei keiner Verschiebung von %1 bis %2 zeigt das obere Bild den Körper so.</source>
        <translation>At no shift from %1 to %2 does the upper picture show the solid like this.</translation>
    </message>
    <message>
        <source>Gemessen in der Zeile der Kamera der gedruckten Bilder: jede Spalte zählt zu der Fläche, die ihr Lichtstrahl trifft; 1 mm auf dem Blatt sind %1 Pixel.</source>
        <translation>Measured along the camera&apos;s row of the printed pictures: each column counts for the face its ray of light meets; 1 mm on the sheet is %1 pixels.</translation>
    </message>
    <message>
        <source>Vorderseite b_v</source>
        <translation>front face b_f</translation>
    </message>
    <message>
        <source>hintere Seitenfläche b_s</source>
        <translation>trailing side face b_s</translation>
    </message>
    <message>
        <source>φ aus tan φ = b_s / b_v</source>
        <translation>φ from tan φ = b_s / b_f</translation>
    </message>
    <message>
        <source>Was die Messung zeigt</source>
        <translation>What the measurement shows</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Globus</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Pfosten</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert ist, die Breite b_v der Vorderseite und die Breite b_s der sichtbaren hinteren Seitenfläche. Ein Würfel, der um den Winkel φ gedreht ist, zeigt von fern b_v = e·cos φ und b_s = e·sin φ: bestimme φ aus tan φ = b_s / b_v. Miss ebenso in den anderen Bildern.</source>
        <translation>In picture 2a, along the camera’s row marked at the picture’s edges, measure the width b_f of the front face and the width b_s of the visible trailing side face. A cube turned by the angle φ, seen from afar, shows b_f = e·cos φ and b_s = e·sin φ: find φ from tan φ = b_s / b_f. Measure the other pictures in the same way.</translation>
    </message>
    <message>
        <source>exakt erwartet</source>
        <translation>exact expectation</translation>
    </message>
    <message>
        <source>mindestens %1 Pixel = %2 mm</source>
        <translation>at least %1 pixels = %2 mm</translation>
    </message>
    <message>
        <source>b_v = %1, b_s = %2 Pixel, φ = %3</source>
        <translation>b_f = %1, b_s = %2 pixels, φ = %3</translation>
    </message>
    <message>
        <source>Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, im Kamerabild: die Lorentz-Kontraktion verkürzt die Vorderseite auf e/γ = %1 Pixel; die Lichtlaufzeit deckt die hintere Seitenfläche auf, βe = %2 Pixel: ihr Licht, das zugleich mit dem der Vorderseite ankommt, ist früher ausgesandt worden, als der Körper noch weiter zurück war. Verkürzte Vorderseite und aufgedeckte Seitenfläche zusammen sehen aus wie der ruhende Körper, um φ = arcsin β = %3° gedreht.</source>
        <translation>Limit of a solid small against the camera’s distance, appearing centred in front of it, in the camera picture: the Lorentz contraction shortens the front face to e/γ = %1 pixels; the light travel time uncovers the trailing side face, βe = %2 pixels: its light, arriving together with the front face’s, left earlier, when the solid was farther back. The shortened front face and the uncovered side face together look like the solid at rest turned by φ = arcsin β = %3°.</translation>
    </message>
    <message>
        <source>Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, nur mit Lichtlaufzeit, ohne Kontraktion: Vorderseite e = %1 Pixel, hintere Seitenfläche βe = %2 Pixel; das sieht aus wie der Körper um φ = arctan β = %3° gedreht und dabei in Bewegungsrichtung um √(1 + β²) = %4 gestreckt.</source>
        <translation>Limit of a solid small against the camera’s distance, appearing centred in front of it, with light travel time only, no contraction: front face e = %1 pixels, trailing side face βe = %2 pixels; this looks like the solid turned by φ = arctan β = %3° and stretched along the motion by √(1 + β²) = %4.</translation>
    </message>
    <message>
        <source>Grenzfall eines Körpers, der klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, nur mit Lorentz-Kontraktion (die Form im Labor zu einer Zeit): die Vorderseite ist e/γ = %1 Pixel breit, eine Seitenfläche ist nicht zu sehen (%2 Pixel), φ = %3°: verkürzt, nicht gedreht. Neben der Mitte zeigt die gewöhnliche Perspektive auch die der Kamera zugewandte Seitenfläche.</source>
        <translation>Limit of a solid small against the camera’s distance, appearing centred in front of it, with Lorentz contraction only (the shape in the lab at one time): the front face is e/γ = %1 pixels wide, no side face shows (%2 pixels), φ = %3°: shortened, not turned. Off the centre ordinary perspective shows the side face turned toward the camera as well.</translation>
    </message>
    <message>
        <source>Alle Breiten sind Summen über die %1 Pfosten (je e = %2 Pixel breit und tief), die Werte des Grenzfalls also %1-mal die eines Pfostens. Das gilt, solange kein Pfosten die hintere Seitenfläche seines Nachbarn verdeckt, im Grenzfall solange die Tiefe mal tan φ kleiner ist als die Lücke: hier %3 gegen %4 Pixel.</source>
        <translation>All widths are sums over the %1 posts (each e = %2 pixels wide and deep), so the limit’s values are %1 times those of one post. This holds as long as no post hides its neighbour’s trailing side face, in the limit as long as the depth times tan φ is less than the gap: here %3 against %4 pixels.</translation>
    </message>
    <message>
        <source>Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert ist, die Breiten der Vorderseiten aller Pfosten und zähle sie zusammen (b_v), ebenso die Breiten der sichtbaren hinteren Seitenflächen (b_s). Ein Pfosten, der um den Winkel φ gedreht ist, zeigt von fern e·cos φ und e·sin φ, alle zusammen ebenso im Verhältnis: bestimme φ aus tan φ = b_s / b_v. Miss ebenso in den anderen Bildern.</source>
        <translation>In picture 2a, along the camera’s row marked at the picture’s edges, measure the widths of the front faces of all posts and add them up (b_f), and likewise the widths of the visible trailing side faces (b_s). A post turned by the angle φ, seen from afar, shows e·cos φ and e·sin φ, all of them together in the same ratio: find φ from tan φ = b_s / b_f. Measure the other pictures in the same way.</translation>
    </message>
    <message>
        <source>Miss in Bild 2a in der Zeile der Kamera, die an den Bildrändern markiert ist, die Breite b des Umrisses der Kugel und den Abstand s des roten Meridians von der Mitte des Umrisses (in Bewegungsrichtung positiv). Eine Kugel, die um den Winkel ψ gedreht ist, zeigt von fern ihren Meridian s = (b/2)·sin ψ neben der Mitte: bestimme ψ aus sin ψ = 2s / b. Miss ebenso in den anderen Bildern.</source>
        <translation>In picture 2a, along the camera’s row marked at the picture’s edges, measure the width b of the globe’s outline and the distance s of the red meridian from the middle of the outline (positive in the direction of motion). A globe turned by the angle ψ, seen from afar, shows its meridian s = (b/2)·sin ψ off the middle: find ψ from sin ψ = 2s / b. Measure the other pictures in the same way.</translation>
    </message>
    <message>
        <source>Vergleiche ψ mit arcsin(v/c). Wo erscheint der rote Meridian nur mit Lorentz-Kontraktion? Warum sieht die Kamera Teile der Kugel, die in Ruhe von ihr abgewandt sind?</source>
        <translation>Compare ψ with arcsin(v/c). Where does the red meridian appear with Lorentz contraction only? Why does the camera see parts of the globe that face away from it at rest?</translation>
    </message>
    <message>
        <source>Umriss b (mm)</source>
        <translation>outline b (mm)</translation>
    </message>
    <message>
        <source>Meridian s (mm)</source>
        <translation>meridian s (mm)</translation>
    </message>
    <message>
        <source>Winkel ψ</source>
        <translation>angle ψ</translation>
    </message>
    <message>
        <source>Umriss b</source>
        <translation>outline b</translation>
    </message>
    <message>
        <source>Meridian s</source>
        <translation>meridian s</translation>
    </message>
    <message>
        <source>ψ aus sin ψ = 2s / b</source>
        <translation>ψ from sin ψ = 2s / b</translation>
    </message>
    <message>
        <source>b = %1, s = %2 Pixel, ψ = %3</source>
        <translation>b = %1, s = %2 pixels, ψ = %3</translation>
    </message>
    <message>
        <source>Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, im Kamerabild: der Umriss ist b = 2r = %1 Pixel breit, der rote Meridian, der in Ruhe zur Kamera zeigt, erscheint s = βr = %2 Pixel neben der Mitte, in Bewegungsrichtung: die Kugel sieht aus wie um ψ = arcsin β = %3° gedreht. Die Lichtlaufzeit deckt die Seite auf, die der Bewegung abgewandt ist; mit der Kontraktion zusammen bleibt der Umriss dabei 2r breit.</source>
        <translation>Limit of a globe small against the camera’s distance, appearing centred in front of it, in the camera picture: the outline is b = 2r = %1 pixels wide, the red meridian, which faces the camera at rest, appears s = βr = %2 pixels off the middle, in the direction of motion: the globe looks turned by ψ = arcsin β = %3°. The light travel time uncovers the side that faces away from the motion; together with the contraction the outline stays 2r wide.</translation>
    </message>
    <message>
        <source>Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, nur mit Lichtlaufzeit, ohne Kontraktion: der Umriss ist b = 2r·√(1 + β²) = %1 Pixel breit, der rote Meridian erscheint s = βr = %2 Pixel neben der Mitte: gedreht um ψ = arctan β = %3° und gestreckt.</source>
        <translation>Limit of a globe small against the camera’s distance, appearing centred in front of it, with light travel time only, no contraction: the outline is b = 2r·√(1 + β²) = %1 pixels wide, the red meridian appears s = βr = %2 pixels off the middle: turned by ψ = arctan β = %3° and stretched.</translation>
    </message>
    <message>
        <source>Grenzfall einer Kugel, die klein gegen den Abstand der Kamera ist und mittig vor ihr erscheint, nur mit Lorentz-Kontraktion: der Umriss ist b = 2r/γ = %1 Pixel breit, der rote Meridian liegt in der Mitte (s = %2 Pixel), ψ = %3°: verkürzt, nicht gedreht.</source>
        <translation>Limit of a globe small against the camera’s distance, appearing centred in front of it, with Lorentz contraction only: the outline is b = 2r/γ = %1 pixels wide, the red meridian lies in the middle (s = %2 pixels), ψ = %3°: shortened, not turned.</translation>
    </message>
    <message>
        <source>Die exakten Werte der letzten Spalte kommen aus demselben Strahlenmodell wie die Bilder, für den Abstand und den Zeitpunkt jedes Bildes. Sie weichen vom Grenzfall ab, so weit der Körper nicht klein gegen seinen Abstand ist: in Bild %1 füllt er %2° des Blickfelds, und die Strahlen zu seinen Kanten laufen unter verschiedenen Winkeln (gewöhnliche Perspektive); in den Bildern 1 und 3 sieht die Kamera ihn zudem schräg. Je ferner die Kamera, desto näher kommen die Werte dem Grenzfall. Eine Messung in ganzen Pixeln kann an jeder Fläche um ein Pixel von der exakten Breite abweichen.</source>
        <translation>The exact values of the last column come from the same ray model as the pictures, for each picture’s distance and instant. They differ from the limit insofar as the solid is not small against its distance: in picture %1 it fills %2° of the view, and the rays to its edges run at different angles (ordinary perspective); in pictures 1 and 3 the camera also sees it obliquely. The farther the camera, the closer the values come to the limit. A measurement in whole pixels may differ from the exact width by one pixel at each face.</translation>
    </message>
    <message>
        <source>„mindestens“: die Fläche reicht über den Bildrand hinaus; dieses Bild zeigt nicht ihre ganze Breite, ein Winkel daraus hätte keine Bedeutung. Die letzte Spalte gibt die ganze Breite.</source>
        <translation>“at least”: the face reaches beyond the picture’s edge; this picture does not show its whole width, and an angle from it would mean nothing. The last column gives the whole width.</translation>
    </message>
    <message>
        <source>außerhalb des Bildes</source>
        <translation>outside the picture</translation>
    </message>
</context>
<context>
    <name>relcam::RunPlotView</name>
    <message>
        <source>Länge auf der Kamerazeile im gezeigten Bild (fett), in den anderen Ansichten (grau); vordere und hintere Kante</source>
        <translation>Length on the camera&apos;s row in the frame shown (bold), in the other views (grey); leading and trailing edge</translation>
    </message>
    <message>
        <source>Körper: die Kurven gelten für ein Bild (Spalten 1 und 410)</source>
        <translation>Solid: the curves are those of a picture (columns 1 and 410)</translation>
    </message>
    <message>
        <source>Kamera auf der Bahn: gedehnt √((1+β)/(1−β)) beim Nähern, gestaucht √((1−β)/(1+β)) beim Entfernen</source>
        <translation>Camera on the path: stretched √((1+β)/(1−β)) approaching, squeezed √((1−β)/(1+β)) receding</translation>
    </message>
    <message>
        <source>√((1±β)/(1∓β)) gilt genau nur für Abstand 0, sonst nur weit vor und hinter der Kamera</source>
        <translation>√((1±β)/(1∓β)) holds exactly only for distance 0, otherwise only far ahead of and behind the camera</translation>
    </message>
    <message>
        <source>Kamerazeit t (Pixel Lichtweg) → · senkrecht: Pixel längs der Bahn</source>
        <translation>camera time t (pixels of light travel) → · upwards: pixels along the path</translation>
    </message>
    <message>
        <source>Ruhelänge %1</source>
        <translation>rest length %1</translation>
    </message>
    <message>
        <source>kontrahiert 409/γ = %1 (γ = %2)</source>
        <translation>contracted 409/γ = %1 (γ = %2)</translation>
    </message>
    <message>
        <source>beim Nähern 409·√((1+β)/(1−β)) = %1</source>
        <translation>approaching 409·√((1+β)/(1−β)) = %1</translation>
    </message>
    <message>
        <source>beim Entfernen 409·√((1−β)/(1+β)) = %1</source>
        <translation>receding 409·√((1−β)/(1+β)) = %1</translation>
    </message>
    <message>
        <source>t = %1</source>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>length</translation>
    </message>
    <message>
        <source>vordere Kante X</source>
        <translation>leading edge X</translation>
    </message>
    <message>
        <source>hintere Kante X</source>
        <translation>trailing edge X</translation>
    </message>
</context>
<context>
    <name>relcam::SheetSkeleton</name>
    <message>
        <source>relcam – Arbeitsblatt</source>
        <translation>relcam – worksheet</translation>
    </message>
    <message>
        <source>Name: ____________________   Datum: __________</source>
        <translation>Name: ____________________   Date: __________</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Geschwindigkeit: v/c = %1</source>
        <translation>Speed: v/c = %1</translation>
    </message>
    <message>
        <source>Lorentz-Faktor: γ = %1</source>
        <translation>Lorentz factor: γ = %1</translation>
    </message>
    <message>
        <source>Maßstab aller Bilder</source>
        <translation>Scale of all pictures</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Zeile der Kamera</source>
        <translation>the camera&apos;s row</translation>
    </message>
    <message>
        <source>Stelle der Kamera</source>
        <translation>where the camera is</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Verschiebung %1 Pixel, Kamerazeit t = %2</source>
        <translation>Shift %1 pixels, camera time t = %2</translation>
    </message>
    <message>
        <source>In diesem Lauf nicht zu zeigen</source>
        <translation>Not to be shown in this run</translation>
    </message>
    <message>
        <source>Kamerabild (Lichtlaufzeit und Kontraktion)</source>
        <translation>Camera picture (light travel and contraction)</translation>
    </message>
    <message>
        <source>nur Lorentz-Kontraktion</source>
        <translation>Lorentz contraction only</translation>
    </message>
    <message>
        <source>nur Lichtlaufzeit</source>
        <translation>light travel time only</translation>
    </message>
    <message>
        <source>relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit aufnimmt</source>
        <translation>relcam – what a camera records of objects near the speed of light</translation>
    </message>
    <message>
        <source>Lösungen für die Lehrkraft</source>
        <translation>Solutions for the teacher</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Verschiebung %1, t = %2</source>
        <translation>shift %1, t = %2</translation>
    </message>
    <message>
        <source>nicht zu zeigen</source>
        <translation>not to be shown</translation>
    </message>
    <message>
        <source>%1 Pixel = %2 mm</source>
        <translation>%1 pixels = %2 mm</translation>
    </message>
</context>
<context>
    <name>relcam::SpacetimeDiagramView</name>
    <message>
        <source>Raumzeit-Diagramm der Kamerazeile: nach oben ziehen zeigt einen späteren Augenblick</source>
        <translation>Spacetime diagram of the camera&apos;s row: drag upwards for a later instant</translation>
    </message>
    <message>
        <source>↑ Laborzeit t (Pixel Lichtweg)</source>
        <translation>↑ lab time t (pixels of light travel)</translation>
    </message>
    <message>
        <source>Ort X längs der Bahn (Pixel), über den Spalten des Bildes</source>
        <translation>position X along the path (pixels), under the frame&apos;s columns</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>gleichzeitig: t&apos; = t</source>
        <translation>simultaneous: t&apos; = t</translation>
    </message>
    <message>
        <source>Lichtkegel: t&apos; = t − √(X² + d²)</source>
        <translation>light cone: t&apos; = t − √(X² + d²)</translation>
    </message>
    <message>
        <source>im Bild (Lichtkegel): %1 Pixel</source>
        <translation>in the frame (light cone): %1 pixels</translation>
    </message>
    <message>
        <source>gemessen zur Laborzeit t: %1 Pixel</source>
        <translation>measured at lab time t: %1 pixels</translation>
    </message>
    <message>
        <source>zur Laborzeit t, ohne Kontraktion: %1 Pixel</source>
        <translation>at lab time t, without contraction: %1 pixels</translation>
    </message>
    <message>
        <source>Ereignis X = %1, t = %2: Objektspalte %3</source>
        <translation>Event X = %1, t = %2: object column %3</translation>
    </message>
    <message>
        <source>Ereignis X = %1, t = %2: kein Objekt</source>
        <translation>Event X = %1, t = %2: no object</translation>
    </message>
    <message>
        <source>Licht von Objektspalte %1 ausgesandt bei X = %2, t = %3</source>
        <translation>Light from object column %1 emitted at X = %2, t = %3</translation>
    </message>
    <message>
        <source>Licht vom Hintergrund ausgesandt bei X = %2, t = %3</source>
        <translation>Light from the background emitted at X = %2, t = %3</translation>
    </message>
</context>
<context>
    <name>relcam::SystemErrorText</name>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>die Datei wäre zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen hintereinander</source>
        <translation>too many symbolic links in a row</translation>
    </message>
    <message>
        <source>der Datenträger meldet einen Fehler</source>
        <translation>the disk reports an error</translation>
    </message>
    <message>
        <source>das System meldet Fehler %1 (%2)</source>
        <translation>the system reports error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>relcam::TForm1</name>
    <message>
        <source>Eigenes Bild laden</source>
        <translation>Load your own picture</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Alle Dateien (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save frame</translation>
    </message>
    <message>
        <source>Der Lauf wird geschrieben …</source>
        <translation>Writing the run …</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wird geschrieben …</source>
        <translation>Writing the worksheet …</translation>
    </message>
    <message>
        <source>Wie sehen relativistische Bewegungen aus?</source>
        <translation>What does relativistic motion look like?</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startet die Vorbeifahrt (Leertaste)</source>
        <translation>Starts the pass (Space)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Setzt die Vorbeifahrt fort (Leertaste)</source>
        <translation>Continues the pass (Space)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält die Vorbeifahrt an (Leertaste)</source>
        <translation>Pauses the pass (Space)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zurück zum Anfangsbild (R)</source>
        <translation>Back to the start frame (R)</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source> Bildauswahl </source>
        <translation> Object </translation>
    </message>
    <message>
        <source>Velnors Bike</source>
        <translation>Velnor&apos;s bike</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Stäbe (vert.)</source>
        <translation>Rods (vert.)</translation>
    </message>
    <message>
        <source>Ufo</source>
        <translation>UFO</translation>
    </message>
    <message>
        <source>Stäbe (hori.)</source>
        <translation>Rods (horiz.)</translation>
    </message>
    <message>
        <source> Geschwindigkeit  v/c  </source>
        <translation> Speed  v/c  </translation>
    </message>
    <message>
        <source> Abstand zur Kamera  (Pixel)  </source>
        <translation> Camera distance  (pixels)  </translation>
    </message>
    <message>
        <source> Schrittweite  (Pixel)  </source>
        <translation> Step width  (pixels)  </translation>
    </message>
    <message>
        <source>Objekt manuell verschieben</source>
        <translation>Move the object by hand</translation>
    </message>
    <message>
        <source>Bild berechnen</source>
        <translation>Compute frame</translation>
    </message>
    <message>
        <source>Orvandel, 2020</source>
        <translation>Orvandel, 2020</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Zur Simulation (Leertaste)</source>
        <translation>To the simulation (Space)</translation>
    </message>
    <message>
        <source> Ansicht </source>
        <translation> View </translation>
    </message>
    <message>
        <source>Kamerabild (Lichtlaufzeit und Kontraktion)</source>
        <translation>Camera picture (light travel and contraction)</translation>
    </message>
    <message>
        <source>Nur Lorentz-Kontraktion (gemessen)</source>
        <translation>Lorentz contraction only (measured)</translation>
    </message>
    <message>
        <source>Nur Lichtlaufzeit (ohne Kontraktion)</source>
        <translation>Light travel time only (no contraction)</translation>
    </message>
    <message>
        <source>Was die Kamera aufnimmt: Lorentz-Kontraktion und Lichtlaufzeit zusammen</source>
        <translation>What the camera records: Lorentz contraction and light travel time together</translation>
    </message>
    <message>
        <source>Was Messungen zu einer Laborzeit ergeben: nur die Lorentz-Kontraktion</source>
        <translation>What measurements at one lab time give: the Lorentz contraction alone</translation>
    </message>
    <message>
        <source>Nur die Lichtlaufzeit, als wäre das Objekt nicht verkürzt</source>
        <translation>Light travel time alone, as if the object were not contracted</translation>
    </message>
    <message>
        <source>Vergleichsbild darunter:</source>
        <translation>Comparison picture below:</translation>
    </message>
    <message>
        <source>Zeigt unter dem Bild denselben Augenblick in einer zweiten Ansicht</source>
        <translation>Shows the same instant in a second view below the picture</translation>
    </message>
    <message>
        <source>Eigenes Bild …</source>
        <translation>Own picture …</translation>
    </message>
    <message>
        <source>Lädt ein eigenes Bild (PNG, JPEG, BMP, GIF oder SVG) als Objekt; es kann auch auf die Ruheansicht gezogen werden</source>
        <translation>Loads your own picture (PNG, JPEG, BMP, GIF or SVG) as the object; you can also drag it onto the rest view</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save frame …</translation>
    </message>
    <message>
        <source>Speichert das Bild als PNG, mit dem Vergleichsbild darunter, wenn es gezeigt wird (Strg+S)</source>
        <translation>Saves the frame as a PNG, with the comparison picture below it when shown (Ctrl+S)</translation>
    </message>
    <message>
        <source>Lauf exportieren …</source>
        <translation>Export run …</translation>
    </message>
    <message>
        <source>Schreibt die Vorbeifahrt mit den jetzigen Einstellungen als GIF-Animation oder als Ordner von PNG-Bildern</source>
        <translation>Writes the pass with the current settings as a GIF animation or a folder of PNG pictures</translation>
    </message>
    <message>
        <source>Arbeitsblatt …</source>
        <translation>Worksheet …</translation>
    </message>
    <message>
        <source> Momentaufnahme </source>
        <translation> Snapshot </translation>
    </message>
    <message>
        <source>Geschwindigkeit v/c</source>
        <translation>Speed v/c</translation>
    </message>
    <message>
        <source>Lorentz-Faktor γ</source>
        <translation>Lorentz factor γ</translation>
    </message>
    <message>
        <source>Kamerazeit t</source>
        <translation>Camera time t</translation>
    </message>
    <message>
        <source>Verschiebung (Pixel)</source>
        <translation>Shift (pixels)</translation>
    </message>
    <message>
        <source> Sprache </source>
        <translation> Language </translation>
    </message>
    <message>
        <source>Sprache der Texte und Zahlen; der Zustand bleibt erhalten</source>
        <translation>Language of texts and numbers; the current state is kept</translation>
    </message>
    <message>
        <source>Startet die Vorbeifahrt (Leertaste; Eingabetaste, wenn der Knopf den Fokus hat)</source>
        <translation>Starts the pass (Space; Enter when the button has the focus)</translation>
    </message>
    <message>
        <source>Einzelbild zurück (Bild auf oder Komma)</source>
        <translation>One frame back (Page Up or comma)</translation>
    </message>
    <message>
        <source>Einzelbild vor (Bild ab oder Punkt)</source>
        <translation>One frame forward (Page Down or full stop)</translation>
    </message>
    <message>
        <source>Verkleinern (Strg+−)</source>
        <translation>Zoom out (Ctrl+−)</translation>
    </message>
    <message>
        <source>Originalgröße (Strg+0)</source>
        <translation>Original size (Ctrl+0)</translation>
    </message>
    <message>
        <source>Vergrößern (Strg++)</source>
        <translation>Zoom in (Ctrl++)</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Zeitlupe: ½× zeigt jedes Bild doppelt so lange, ⅛× achtmal so lange</source>
        <translation>Slow motion: ½× shows each frame twice as long, ⅛× eight times as long</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit des Objekts als Bruchteil der Lichtgeschwindigkeit</source>
        <translation>The speed of the object as a fraction of the speed of light</translation>
    </message>
    <message>
        <source>γ = 1/√(1 − v²/c²): um diesen Faktor ist das Objekt in Bewegungsrichtung verkürzt, wenn man es misst</source>
        <translation>γ = 1/√(1 − v²/c²): the object measures shorter by this factor along its motion</translation>
    </message>
    <message>
        <source>Wann die Kamera dieses Bild aufnimmt, in der Zeit, die das Licht für ein Pixel braucht; bei t = 0 ist die vordere Kante des Objekts auf Höhe der Kamera (im Labor gemessen)</source>
        <translation>When the camera takes this picture, in the time light needs for one pixel; at t = 0 the object&apos;s leading edge is level with the camera (measured in the lab)</translation>
    </message>
    <message>
        <source>Wie weit sich das Objekt bewegt hat, in seinen eigenen Pixeln (Ruhelänge): zur Zeit t ist seine Spalte Nummer s auf Höhe der Kamera (im Labor gemessen); steht die Kamera eines Körpers weiter als 500 Pixel entfernt, schon zur Zeit t − (d − 500)</source>
        <translation>How far the object has moved, in its own pixels (rest length): at time t its column number s is level with the camera (measured in the lab); where a solid’s camera stands farther than 500 pixels away, already at time t − (d − 500)</translation>
    </message>
    <message>
        <source>Lückenlos</source>
        <translation>Gap-free</translation>
    </message>
    <message>
        <source>Wie ein Kamerasensor: jedes Bildpixel mittelt das Objekt über das, was seine Breite sieht, ohne Lücken. Ohne Haken landet jedes Objektpixel auf einer Bildspalte, und wo das Objekt gedehnt erscheint, bleiben Lücken.</source>
        <translation>As a camera sensor records it: each frame pixel averages the object over what its width sees, without gaps. Unticked, each object pixel lands on one frame column, and gaps stay where the object appears stretched.</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Auf Höhe der Kamera</source>
        <translation>Abreast of the camera</translation>
    </message>
    <message>
        <source>Objektspalte hier</source>
        <translation>Object column here</translation>
    </message>
    <message>
        <source>Licht ausgesandt bei t</source>
        <translation>Light emitted at t</translation>
    </message>
    <message>
        <source>Lineal: Bild / Ruhe</source>
        <translation>Ruler: frame / rest</translation>
    </message>
    <message>
        <source>Welche Spalte des Objekts zur Zeit t im Labor auf Höhe der Kamera ist: in beiden verkürzten Ansichten die Verschiebung, ohne Kontraktion nur ihr 1/γ-facher Teil</source>
        <translation>Which column of the object is abreast of the camera in the lab at time t: the shift in both contracted views, only 1/γ of it without contraction</translation>
    </message>
    <message>
        <source>Welche Spalte des Objekts die Kamera an der Stelle unter dem Mauszeiger sieht (Spalte 1 ist die vordere Kante); „—“, wo sie den Hintergrund sieht</source>
        <translation>Which column of the object the camera sees under the mouse pointer (column 1 is the front edge); “—” where it sees the background</translation>
    </message>
    <message>
        <source>Wann das Licht, das die Kamera dort zur Zeit t aufnimmt, das Objekt verlassen hat, in derselben Einheit wie t</source>
        <translation>When the light the camera records there at time t left the object, in the same unit as t</translation>
    </message>
    <message>
        <source>Länge der gezogenen Strecke im Bild, die Ruhelänge des Objektteils zwischen ihren Enden (beide in Pixeln) und ihr Verhältnis: über 1 gedehnt, unter 1 gestaucht</source>
        <translation>Length of the dragged line in the picture, the rest length of the part of the object between its ends (both in pixels) and their ratio: above 1 stretched, below 1 squeezed</translation>
    </message>
    <message>
        <source>Dreieck: Fußpunkt der Kamera, der Punkt der Bildebene direkt vor ihr.</source>
        <translation>Triangle: the camera&apos;s foot point, the point of the object plane straight in front of it.</translation>
    </message>
    <message>
        <source>Ziehen misst eine Strecke; Esc oder ein Klick löscht sie.</source>
        <translation>Drag to measure a distance; Esc or a click clears it.</translation>
    </message>
    <message>
        <source>Der Lauf endet, bevor das Objekt an der Kamera vorbeigezogen zu sein scheint: Bei dieser Geschwindigkeit und diesem Abstand kommt das Licht seines Endes erst später an.</source>
        <translation>The run ends before the object appears to have passed the camera: at this speed and distance the light from its end arrives later.</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Das Bild über die ganze Breite des Bildschirms, große Anzeigen und nur die nötigen Bedienelemente, für den Projektor (F11; Esc beendet)</source>
        <translation>The picture across the whole width of the screen, large readouts and only the controls needed, for the projector (F11; Esc leaves)</translation>
    </message>
    <message>
        <source>%1 / %2 = %3</source>
        <translation>%1 / %2 = %3</translation>
    </message>
    <message>
        <source>Vergrößern: Strg++, verkleinern: Strg+−, zurück: Strg+0; Präsentation: F11</source>
        <translation>Zoom in: Ctrl++, zoom out: Ctrl+−, back: Ctrl+0; presentation: F11</translation>
    </message>
    <message>
        <source>Abstand zu klein: mindestens %1 Pixel</source>
        <translation>Distance too small: at least %1 pixels</translation>
    </message>
    <message>
        <source> Körper (3D) </source>
        <translation> Solid objects (3D) </translation>
    </message>
    <message>
        <source>Körper mit Tiefe, Pixel für Pixel berechnet: schnell bewegt erscheinen sie gedreht, der Würfel zeigt auch seine hintere Seitenfläche</source>
        <translation>Objects with depth, computed pixel by pixel: moving fast they appear turned, the die shows its trailing side face too</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Globus</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Pfosten</source>
        <translation>Posts</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>face %1</translation>
    </message>
    <message>
        <source>%1° Br., %2° L.</source>
        <translation>%1° lat., %2° long.</translation>
    </message>
    <message>
        <source>◂ Zurück</source>
        <translation>◂ Back</translation>
    </message>
    <message>
        <source>3D-Körper ▸</source>
        <translation>Solids in 3D ▸</translation>
    </message>
    <message>
        <source>Zurück zum ersten Teil der Info</source>
        <translation>Back to the first part of the info</translation>
    </message>
    <message>
        <source>Körper mit Tiefe und ihre scheinbare Drehung</source>
        <translation>Bodies with depth and their apparent rotation</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ansicht des Vergleichsbilds</source>
        <translation>View of the comparison picture</translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt (PDF, A4 quer) mit dem Ruhebild und den Bildern beim Nähern, Vorbeifahren und Entfernen, alle im selben Maßstab, und eine zweite Seite mit den Lösungen für die Lehrkraft; ist ein Körper (3D) gewählt, ein Blatt zu seiner scheinbaren Drehung</source>
        <translation>A worksheet (PDF, A4 landscape) with the rest picture and the pictures while approaching, passing and receding, all at one scale, and a second page with the solutions for the teacher; with a solid (3D) chosen, a sheet on its apparent rotation</translation>
    </message>
    <message>
        <source>Höchstens zwei Nachkommastellen, von %1 bis %2</source>
        <translation>At most two decimals, from %1 to %2</translation>
    </message>
    <message>
        <source>Außerhalb des Bereichs: von %1 bis %2</source>
        <translation>Out of range: from %1 to %2</translation>
    </message>
    <message>
        <source>Keine Zahl: v/c von %1 bis %2, z. B. %3</source>
        <translation>Not a number: v/c from %1 to %2, e.g. %3</translation>
    </message>
    <message>
        <source>Keine ganze Zahl: von %1 bis %2</source>
        <translation>Not a whole number: from %1 to %2</translation>
    </message>
    <message>
        <source>keine: im Labor schon vorbei</source>
        <translation>none: passed in the lab</translation>
    </message>
    <message>
        <source>Erklärungen</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Zeigt über der Ruheansicht, was jede Anzeige zählt und was die Zeichen im Bild bedeuten</source>
        <translation>Shows over the rest view what each readout counts and what the marks in the picture mean</translation>
    </message>
    <message>
        <source>Die Uhr eines Laufs:</source>
        <translation>The clock of a run:</translation>
    </message>
    <message>
        <source>Jeder Lauf zeigt gleich viele Bilder, wie schnell das Objekt auch ist: Die Verschiebung wächst je Bild um die Schrittweite. Die Kamerazeit t ist die Zeit der Physik; bei 0,1 c vergeht in einem Lauf rund 13-mal so viel davon wie bei 0,8 c. Tempo verlangsamt nur das Abspielen.</source>
        <translation>Every run shows the same number of frames, however fast the object is: the shift grows by the step width with each frame. The camera time t is the physical time; at 0.1 c about 13 times as much of it passes in a run as at 0.8 c. Tempo only slows the playback.</translation>
    </message>
    <message>
        <source>D: der Doppler-Faktor des Lichts, das die Kamera dort empfängt, D = 1/(γ(1 − β cos θ)), θ der Winkel zwischen Bewegung und Licht im Labor (nur im Kamerabild, auf dem Objekt). Eine echte Kamera sähe die Farbe um D verschoben (D &gt; 1: blauer, D &lt; 1: röter; quer zur Bahn D = 1/γ) und die Helligkeit etwa mit D⁴; die Bilder lassen beides weg, damit die Formen zu sehen sind.</source>
        <translation>D: the Doppler factor of the light the camera receives there, D = 1/(γ(1 − β cos θ)), θ the angle between the motion and the light in the lab (camera view only, on the object). A real camera would see the colour shifted by D (D &gt; 1: bluer, D &lt; 1: redder; at right angles to the path D = 1/γ) and the brightness about by D⁴; the pictures leave both out so that the shapes can be seen.</translation>
    </message>
    <message>
        <source>Die Messwerte folgen den Spalten 1 und 410 eines Bildes; ein Körper hat keine solchen Spalten. Wählen Sie ein Bild.</source>
        <translation>The measurements follow a picture&apos;s columns 1 and 410; a solid has no such columns. Choose a picture.</translation>
    </message>
    <message>
        <source>Raumzeit-Diagramm</source>
        <translation>Spacetime diagram</translation>
    </message>
    <message>
        <source>Lauf als Kurve</source>
        <translation>Run as a plot</translation>
    </message>
    <message>
        <source>Messwerte exportieren …</source>
        <translation>Export measurements …</translation>
    </message>
    <message>
        <source>Zeigt in einem eigenen Fenster das Raumzeit-Diagramm der Kamerazeile: die Weltlinien des Objekts, den Lichtkegel der Kamera zum gezeigten Augenblick und die Linie der Gleichzeitigkeit, darunter, was das Bild zeigt und was eine Messung ergibt</source>
        <translation>Shows the spacetime diagram of the camera&apos;s row in a window of its own: the object&apos;s world lines, the camera&apos;s light cone at the instant shown and the line of simultaneity, and under them what the frame shows and what a measurement gives</translation>
    </message>
    <message>
        <source>Raumzeit-Diagramm der Kamerazeile</source>
        <translation>Spacetime diagram of the camera&apos;s row</translation>
    </message>
    <message>
        <source>Zeigt in einem eigenen Fenster den ganzen Lauf als Kurve: die Länge des Objekts auf der Kamerazeile und seine Kanten gegen die Kamerazeit, mit Ruhelänge und kontrahierter Länge</source>
        <translation>Shows the whole run as a plot in a window of its own: the object&apos;s length on the camera&apos;s row and its edges against the camera time, with the rest length and the contracted length</translation>
    </message>
    <message>
        <source>Der Lauf auf der Kamerazeile</source>
        <translation>The run on the camera&apos;s row</translation>
    </message>
    <message>
        <source>%1° / %2</source>
        <translation>%1° / %2</translation>
    </message>
    <message>
        <source>Himmelsansicht</source>
        <translation>Sky view</translation>
    </message>
    <message>
        <source>Zeigt die Richtungen, in die die Kamera blickt, winkeltreu um das Lot zur Bahn (stereografisch; die Brennweite ½(d + √(d² + 150²)) lässt das Bild über und unter dem Lot wie in der Ebene bis an den Rand reichen, weit weg ist sie der Abstand d): jeder Kreis am Himmel, etwa der Umriss einer Kugel, ist ein Kreis im Bild. Was mehr als 90° vom Lot abliegt oder außerhalb des Bilds der Bahnebene, bleibt Hintergrund; im Abstand 0 liegt die Kamera in der Ebene, und das Bild bleibt das der Ebene.</source>
        <translation>Shows the directions the camera looks in, conformally about the perpendicular to the path (stereographic; the focal length ½(d + √(d² + 150²)) lets the frame reach its edges above and below the perpendicular as in the plane view, and far away it is the distance d): every circle on the sky, such as the outline of a ball, is a circle in the frame. What lies more than 90° from the perpendicular or outside the frame of the plane of the path stays background; at distance 0 the camera lies in the plane, and the frame stays that of the plane.</translation>
    </message>
    <message>
        <source>Ring (nur bei Bildern, nicht bei Körpern): Hier sieht die Kamera zur Zeit t = 0 die vorderste Spalte des Bildes.</source>
        <translation>Ring (pictures only, not solids): where the camera sees the picture&apos;s front column at t = 0.</translation>
    </message>
    <message>
        <source>Abstand 0: keine Himmelsansicht</source>
        <translation>Distance 0: no sky view</translation>
    </message>
    <message>
        <source>Zu nah: mindestens %1 Pixel</source>
        <translation>Too close: at least %1 pixels</translation>
    </message>
</context>
<context>
    <name>relcam::TeacherGuide</name>
    <message>
        <source>Für Lehrkräfte</source>
        <translation>For teachers</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Lernziele</source>
        <translation>Learning goals</translation>
    </message>
    <message>
        <source>Die Schülerinnen und Schüler unterscheiden, was gemessen wird (alle Punkte zur selben Laborzeit: die Lorentz-Kontraktion), von dem, was eine Kamera sieht (Licht, das zu verschiedenen Zeiten ausgesandt wurde).</source>
        <translation>Students tell what is measured (all points at the same lab time: the Lorentz contraction) from what a camera sees (light emitted at different times).</translation>
    </message>
    <message>
        <source>Sie erklären mit der Laufzeit des Lichts, warum ein sich näherndes Objekt gedehnt und ein sich entfernendes gestaucht erscheint und warum senkrechte Linien gebogen erscheinen.</source>
        <translation>They explain with the light&apos;s travel time why an approaching object appears stretched and a receding one squeezed, and why vertical lines appear bent.</translation>
    </message>
    <message>
        <source>Sie erkennen die scheinbare Drehung eines Würfels als Folge der Lichtlaufzeit, nicht als Verformung.</source>
        <translation>They recognise a die&apos;s apparent rotation as a consequence of the light&apos;s travel time, not as a deformation.</translation>
    </message>
    <message>
        <source>Sie lesen Kamerazeit und Aussendezeit ab und begründen, dass die Ankunft des Lichts nicht das Ereignis ist.</source>
        <translation>They read the camera time and the emission time and argue that the light&apos;s arrival is not the event.</translation>
    </message>
    <message>
        <source>Ein Ablauf für 45 Minuten</source>
        <translation>A 45-minute sequence</translation>
    </message>
    <message>
        <source>0–5 min: Einstieg mit der Info-Seite und der Frage, was eine Kamera von einem Fahrrad bei 0,8 c aufnimmt.</source>
        <translation>0–5 min: start with the info page and the question of what a camera records of a bike at 0.8 c.</translation>
    </message>
    <message>
        <source>5–15 min: Lektion 1 am Projektor. Erst sammelt die Klasse ihre Vorhersagen, dann läuft die Vorbeifahrt in Zeitlupe, dann die Erklärung.</source>
        <translation>5–15 min: lesson 1 on the projector. First the class collects its predictions, then the pass runs in slow motion, then the explanation.</translation>
    </message>
    <message>
        <source>15–25 min: Lektion 2. Danach das Vergleichsbild auf „Nur Lichtlaufzeit“ stellen: Dehnung und Stauchung kommen von der Lichtlaufzeit.</source>
        <translation>15–25 min: lesson 2. Afterwards set the comparison to “Light travel time only”: the stretching and squeezing come from the light&apos;s travel time.</translation>
    </message>
    <message>
        <source>25–35 min: Lektion 3 in Partnerarbeit auf den eigenen Geräten, mit dem Lineal; das Arbeitsblatt („Arbeitsblatt …“) hält die Werte fest.</source>
        <translation>25–35 min: lesson 3 in pairs on the students&apos; own devices, with the ruler; the worksheet (“Worksheet …”) records the values.</translation>
    </message>
    <message>
        <source>35–42 min: Lektion 4 am Projektor: der Würfel und seine hintere Seitenfläche.</source>
        <translation>35–42 min: lesson 4 on the projector: the die and its trailing side face.</translation>
    </message>
    <message>
        <source>42–45 min: Sicherung in einem Satz: Eine Kamera zeigt jeden Punkt dort, wo er war, als sein Licht losflog.</source>
        <translation>42–45 min: sum up in one sentence: a camera shows every point where it was when its light left.</translation>
    </message>
    <message>
        <source>Fehlvorstellungen, die die Bilder aufgreifen</source>
        <translation>Misconceptions the pictures address</translation>
    </message>
    <message>
        <source>„Man sieht die Lorentz-Kontraktion.“ Gemessen ist das Objekt gleichmäßig verkürzt (Ansicht „Nur Lorentz-Kontraktion“); die Kamera sieht es gedehnt, gestaucht, gebogen oder gedreht.</source>
        <translation>“You can see the Lorentz contraction.” Measured, the object is shortened evenly (view “Lorentz contraction only”); the camera sees it stretched, squeezed, bent or turned.</translation>
    </message>
    <message>
        <source>„Ein Ereignis geschieht, wenn sein Licht ankommt.“ Die Anzeige „Licht ausgesandt bei t“ nennt für jeden Punkt des Kamerabilds, wann sein Licht das Objekt verließ: früher als die Kamerazeit, und umso früher, je weiter der Punkt entfernt ist.</source>
        <translation>“An event happens when its light arrives.” The readout “Light emitted at t” gives for every point of the camera picture when its light left the object: earlier than the camera time, and the earlier the farther away the point is.</translation>
    </message>
    <message>
        <source>„Die Animation zeigt, wie lange die Vorbeifahrt dauert.“ Jeder Lauf hat gleich viele Bilder, wie schnell das Objekt auch ist; die Kamerazeit t in den Anzeigen ist die physikalische Zeit, Tempo verlangsamt nur das Abspielen.</source>
        <translation>“The animation shows how long the pass takes.” Every run has the same number of frames, however fast the object is; the camera time t in the readouts is the physical time, and Tempo only slows the playback.</translation>
    </message>
    <message>
        <source>Empfohlene Einstellungen</source>
        <translation>Recommended settings</translation>
    </message>
    <message>
        <source>Am Projektor: Präsentation (F11), Tempo ¼× oder ⅛× und „Lückenlos“, damit keine Lücken im gedehnten Bild als Physik gelesen werden.</source>
        <translation>On the projector: presentation (F11), Tempo ¼× or ⅛× and “Gap-free”, so that no gaps in the stretched picture are read as physics.</translation>
    </message>
    <message>
        <source>Runde Zahlen: Bei 0,8 c ist γ = 5/3, gemessen also 0,6 der Länge; bei 0,6 c ist γ = 1,25 und das Verhältnis weit vor und weit hinter der Kamera 2 und 1/2.</source>
        <translation>Round numbers: at 0.8 c, γ = 5/3, so 0.6 of the length is measured; at 0.6 c, γ = 1.25, and the ratio far ahead of and far behind the camera is 2 and 1/2.</translation>
    </message>
    <message>
        <source>Körper brauchen Abstand: der Würfel mindestens 81 Pixel, der Globus 141, die Pfosten 21. Für die scheinbare Drehung lässt sich die Kamera bei Körpern bis 10000 Pixel weit stellen; wer einen Körper wählt, bekommt 5000, und Lektion 4 nutzt das: Dort liegt der Würfel bei 0,6 c mit rund 36° nahe am Grenzfall arcsin 0,6 = 36,9°.</source>
        <translation>Solids need distance: the die at least 81 pixels, the globe 141, the posts 21. For the apparent rotation the camera can be set up to 10000 pixels away from a solid; choosing a solid sets 5000, and lesson 4 uses that: there the die at 0.6 c turns by about 36°, close to the limit arcsin 0.6 = 36.9°.</translation>
    </message>
    <message>
        <source>Die Seite auf die Geräte der Klasse</source>
        <translation>The page on the class&apos;s devices</translation>
    </message>
    <message>
        <source>Das ganze Programm gibt es auch als eine Datei für den Browser: relcam.html im Ordner dist. Sie braucht keine Installation, keinen Server und kein Netz und läuft auf Computern, Chromebooks, Tablets und Handys.</source>
        <translation>The whole program also comes as one file for the browser: relcam.html in the folder dist. It needs no installation, no server and no network, and runs on computers, Chromebooks, tablets and phones.</translation>
    </message>
    <message>
        <source>Verteilen: auf die Lernplattform oder ein Schullaufwerk legen, per USB-Stick kopieren oder als Anhang schicken. Auf dem Gerät die Datei speichern und im Browser öffnen; sie fragt nichts aus dem Netz ab.</source>
        <translation>To hand it out: put it on the learning platform or a school drive, copy it with a USB stick or send it as an attachment. On the device save the file and open it in the browser; it requests nothing from the network.</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Bild ab</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Bild auf</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>relcam::WebPage</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ansicht des Vergleichsbilds</source>
        <translation>View of the comparison picture</translation>
    </message>
    <message>
        <source>Speichert das Bild als PNG-Datei, mit dem Vergleichsbild darunter, wenn es gezeigt wird</source>
        <translation>Saves the frame as a PNG file, with the comparison picture below it when shown</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Strg + Plus / Strg + Minus / Strg + 0</source>
        <translation>Ctrl + plus / Ctrl + minus / Ctrl + 0</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Kamerabild</source>
        <translation>Camera picture</translation>
    </message>
    <message>
        <source>Vergleichsbild</source>
        <translation>Comparison picture</translation>
    </message>
    <message>
        <source>Objekt in Ruhe und Kamera</source>
        <translation>Object at rest and camera</translation>
    </message>
    <message>
        <source>Info-Seite</source>
        <translation>Info page</translation>
    </message>
    <message>
        <source>Bild hier ablegen</source>
        <translation>Drop the picture here</translation>
    </message>
    <message>
        <source>Die Seite konnte nicht starten: %1</source>
        <translation>The page could not start: %1</translation>
    </message>
    <message>
        <source>Schreibt die Vorbeifahrt mit den jetzigen Einstellungen als GIF-Animation oder als ZIP-Archiv von PNG-Bildern</source>
        <translation>Writes the pass with the current settings as a GIF animation or as a ZIP archive of PNG pictures</translation>
    </message>
    <message>
        <source>GIF-Animation</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>PNG-Bilder (ZIP)</source>
        <translation>PNG pictures (ZIP)</translation>
    </message>
    <message>
        <source>Arbeitsblatt (PDF)</source>
        <translation>Worksheet (PDF)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Messwerte (CSV)</source>
        <translation>Measurements (CSV)</translation>
    </message>
    <message>
        <source>Lädt die Messwerte des Laufs auf der Kamerazeile als CSV-Tabelle herunter: je Bild, wo die vorderste und die hinterste Spalte erscheinen, der Abstand, sein Verhältnis zur Ruhelänge und wann ihr Licht ausging</source>
        <translation>Downloads the run&apos;s measurements on the camera&apos;s row as a CSV table: for each frame where the leading and the trailing column appear, their distance, its ratio to the rest length and when their light left</translation>
    </message>
    <message>
        <source>Zeigt unten das Raumzeit-Diagramm der Kamerazeile: die Weltlinien des Objekts, den Lichtkegel der Kamera zum gezeigten Augenblick und die Linie der Gleichzeitigkeit, darunter, was das Bild zeigt und was eine Messung ergibt</source>
        <translation>Shows the spacetime diagram of the camera&apos;s row at the bottom: the object&apos;s world lines, the camera&apos;s light cone at the instant shown and the line of simultaneity, and under them what the frame shows and what a measurement gives</translation>
    </message>
    <message>
        <source>Raumzeit-Diagramm schließen</source>
        <translation>Close the spacetime diagram</translation>
    </message>
    <message>
        <source>Zeigt unten rechts den ganzen Lauf als Kurve: die Länge des Objekts auf der Kamerazeile und seine Kanten gegen die Kamerazeit, mit Ruhelänge und kontrahierter Länge</source>
        <translation>Shows the whole run as a plot at the lower right: the object&apos;s length on the camera&apos;s row and its edges against the camera time, with the rest length and the contracted length</translation>
    </message>
    <message>
        <source>Kurve des Laufs schließen</source>
        <translation>Close the run plot</translation>
    </message>
</context>
<context>
    <name>relcam::Worksheet</name>
    <message>
        <source>Fahrrad</source>
        <translation>Bicycle</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Stäbe (senkrecht)</source>
        <translation>Rods (vertical)</translation>
    </message>
    <message>
        <source>Ufo</source>
        <translation>UFO</translation>
    </message>
    <message>
        <source>Stäbe (waagerecht)</source>
        <translation>Rods (horizontal)</translation>
    </message>
    <message>
        <source>Objekt: %1</source>
        <translation>Object: %1</translation>
    </message>
    <message>
        <source>Abstand der Kamera: %1 Pixel</source>
        <translation>Camera distance: %1 pixels</translation>
    </message>
    <message>
        <source>Länge im Bild</source>
        <translation>Length in the picture</translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Was eine Kamera von einem schnellen Objekt aufnimmt</source>
        <translation>What a camera records of a fast object</translation>
    </message>
    <message>
        <source>Das Objekt in Ruhe</source>
        <translation>The object at rest</translation>
    </message>
    <message>
        <source>Bilder: einzelne Punkte (Lücken, wo das Objekt gestreckt ist)</source>
        <translation>Pictures: single points (gaps where the object is stretched)</translation>
    </message>
    <message>
        <source>Bilder: lückenlos (jedes Pixel mittelt, was seine Breite sieht)</source>
        <translation>Pictures: gap-free (each pixel averages what its width sees)</translation>
    </message>
    <message>
        <source>Miss in jedem Bild die Länge des Objekts in der Zeile der Kamera, die an den Bildrändern markiert ist: in den anderen Zeilen erscheint das Objekt verbogen. Teile jede Länge durch die Länge in Ruhe.</source>
        <translation>In each picture measure the object&apos;s length along the camera&apos;s row, marked at the pictures&apos; sides: in the other rows the object appears bent. Divide each length by the length at rest.</translation>
    </message>
    <message>
        <source>Länge im Bild (mm)</source>
        <translation>Length in the picture (mm)</translation>
    </message>
    <message>
        <source>Verhältnis zur Länge in Ruhe</source>
        <translation>Ratio to the length at rest</translation>
    </message>
    <message>
        <source>in Ruhe</source>
        <translation>at rest</translation>
    </message>
    <message>
        <source>Welche Bilder zeigen die Lorentz-Kontraktion, das Verhältnis 1/γ? Wie verändert die Lichtlaufzeit die Länge, bevor das Objekt die Kamera erreicht, auf ihrer Höhe und danach?</source>
        <translation>Which pictures show the Lorentz contraction, the ratio 1/γ? How does the light travel time change the length before the object reaches the camera, abreast of it and afterwards?</translation>
    </message>
    <message>
        <source>Das Objekt erscheint, bevor es die Kamera erreicht</source>
        <translation>The object appears before it reaches the camera</translation>
    </message>
    <message>
        <source>Die Mitte erscheint auf Höhe der Kamera</source>
        <translation>The middle appears abreast of the camera</translation>
    </message>
    <message>
        <source>Das Objekt erscheint, nachdem es die Kamera passiert hat</source>
        <translation>The object appears after it has passed the camera</translation>
    </message>
    <message>
        <source>Auf Höhe der Kamera</source>
        <translation>Abreast of the camera</translation>
    </message>
    <message>
        <source>Bei keiner Verschiebung von %1 bis %2 erscheint das Objekt im oberen Bild so.</source>
        <translation>At no shift from %1 to %2 does the object appear so in the upper picture.</translation>
    </message>
    <message>
        <source>Bei keiner Verschiebung von %1 bis %2 zeigen beide Bilder das Objekt so: während es oben so erscheint, liegt es in einem der Bilder (fast) ganz außerhalb.</source>
        <translation>At no shift from %1 to %2 do both pictures show the object so: while it appears so above, it lies (almost) wholly outside one of the pictures.</translation>
    </message>
    <message>
        <source>Gemessen in der Zeile der Kamera der gedruckten Bilder; 1 mm auf dem Blatt sind %1 Pixel.</source>
        <translation>Measured along the camera&apos;s row of the printed pictures; 1 mm on the sheet is %1 pixels.</translation>
    </message>
    <message>
        <source>für eine Kamera auf der Bahn</source>
        <translation>for a camera on the path</translation>
    </message>
    <message>
        <source>mindestens %1 Pixel = %2 mm</source>
        <translation>at least %1 pixels = %2 mm</translation>
    </message>
    <message>
        <source>nichts in der Zeile der Kamera</source>
        <translation>nothing on the camera&apos;s row</translation>
    </message>
    <message>
        <source>Was die Verhältnisse zeigen</source>
        <translation>What the ratios show</translation>
    </message>
    <message>
        <source>Nur Lorentz-Kontraktion: zu einer Zeit des Labors gemessen ist das bewegte Objekt um den Faktor γ kürzer, in jedem Bild und bei jedem Abstand: Verhältnis 1/γ = %1.</source>
        <translation>Lorentz contraction only: measured at one time of the lab, the moving object is shorter by the factor γ, in every picture and at every distance: ratio 1/γ = %1.</translation>
    </message>
    <message>
        <source>Kamerabild: Licht, das zugleich ankommt, war verschieden lange unterwegs. Bevor das Objekt die Kamera erreicht, erscheint es gestreckt, für eine Kamera auf seiner Bahn um √((1+β)/(1−β)) = %1; danach gestaucht, um √((1−β)/(1+β)) = %2; mit der Mitte auf Höhe der Kamera halb gestreckt, halb gestaucht, zusammen γ = %3. Die Lichtlaufzeit verdeckt die Kontraktion.</source>
        <translation>Camera picture: light that arrives together has travelled for different times. Before the object reaches the camera it appears stretched, for a camera on its path by √((1+β)/(1−β)) = %1; afterwards squeezed, by √((1−β)/(1+β)) = %2; with its middle abreast of the camera half stretched, half squeezed, together γ = %3. The light travel time hides the contraction.</translation>
    </message>
    <message>
        <source>Nur Lichtlaufzeit, ohne Kontraktion: für eine Kamera auf der Bahn gestreckt um 1/(1−β) = %1, gestaucht um 1/(1+β) = %2, auf Höhe der Kamera zusammen γ² = %3.</source>
        <translation>Light travel time only, without contraction: for a camera on the path stretched by 1/(1−β) = %1, squeezed by 1/(1+β) = %2, abreast of the camera together γ² = %3.</translation>
    </message>
    <message>
        <source>Die Kamera steht %1 Pixel neben der Bahn: nahe der Kamera sind Streckung und Stauchung schwächer, und weit neben der Bahn zeigt das Bild auf Höhe der Kamera fast die kontrahierte Länge; die gemessenen Verhältnisse gelten für die gezeigte Stelle.</source>
        <translation>The camera stands %1 pixels beside the path: near the camera the stretch and the squeeze are weaker, and far beside the path the picture abreast of the camera shows nearly the contracted length; the measured ratios hold for the place shown.</translation>
    </message>
    <message>
        <source>„mindestens“: das Objekt reicht über den Bildrand hinaus, seine ganze Länge zeigt dieses Bild nicht.</source>
        <translation>“at least”: the object reaches beyond the picture&apos;s edge; this picture does not show its whole length.</translation>
    </message>
    <message>
        <source>Bevor das Objekt die Kamera erreicht</source>
        <translation>Before the object reaches the camera</translation>
    </message>
    <message>
        <source>Nachdem das Objekt die Kamera passiert hat</source>
        <translation>After the object has passed the camera</translation>
    </message>
    <message>
        <source>Die Kamera steht auf der Bahn (Abstand 0): bevor das Objekt sie erreicht und nachdem es sie passiert hat, sind die gemessenen Verhältnisse diese Faktoren, bis auf ein Pixel an jedem Ende; auf Höhe der Kamera ist es γ, wenn das Gezeichnete in dieser Zeile gleich weit zu beiden Seiten der Mitte reicht.</source>
        <translation>The camera stands on the path (distance 0): before the object reaches it and after it has passed, the measured ratios are these factors, to within a pixel at each end; abreast of the camera the ratio is γ when the drawing on this row reaches equally far to both sides of the middle.</translation>
    </message>
    <message>
        <source>Das Objekt hat in der Zeile der Kamera nichts Gezeichnetes, dort gibt es keine Länge zu messen: ein Bild mit einer Linie in dieser Zeile eignet sich besser.</source>
        <translation>The object has nothing drawn on the camera&apos;s row, so there is no length to measure there: a picture with a line on that row suits better.</translation>
    </message>
    <message>
        <source>Einzelne Punkte: wo das Objekt gestreckt ist, liegen Lücken zwischen seinen Spalten; die Länge reicht von Ende zu Ende.</source>
        <translation>Single points: where the object is stretched, gaps lie between its columns; the length runs from end to end.</translation>
    </message>
</context>
<context>
    <name>relcam::WriteFailureText</name>
    <message>
        <source>„%1“ konnte nicht geschrieben werden: %2.</source>
        <translation>“%1” could not be written: %2.</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>das ist kein Ordner</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>der Ordner ist nicht leer</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>das ist eine symbolische Verknüpfung auf eine Datei</source>
        <translation>it is a symbolic link to a file</translation>
    </message>
    <message>
        <source>das ist eine symbolische Verknüpfung ins Leere</source>
        <translation>it is a symbolic link to nothing</translation>
    </message>
    <message>
        <source>die Berechtigung zum Schreiben fehlt</source>
        <translation>there is no permission to write</translation>
    </message>
    <message>
        <source>die Daten im Format %1 ließen sich nicht erzeugen</source>
        <translation>the %1 data could not be made</translation>
    </message>
    <message>
        <source>die Einstellungen sind ungültig</source>
        <translation>the settings are not valid</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>das ist eine symbolische Verknüpfung auf einen Ordner</source>
        <translation>it is a symbolic link to a folder</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>das ist der aktuelle Ordner oder sein übergeordneter; bitte einen neuen oder leeren Ordner darin angeben</source>
        <translation>it is the current folder or its parent; please name a new or empty folder in it</translation>
    </message>
</context>
</TS>
