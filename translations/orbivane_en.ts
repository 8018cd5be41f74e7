<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Apropos</name>
    <message>
        <source>     Orbivane</source>
        <translation>     Orbivane</translation>
    </message>
    <message>
        <source>          Résolution de labyrinthes</source>
        <translation>          Solving mazes</translation>
    </message>
    <message>
        <source>               en trois dimensions</source>
        <translation>               in three dimensions</translation>
    </message>
    <message>
        <source>      Version 3.14 - Décembre 2001</source>
        <translation>      Version 3.14 - December 2001</translation>
    </message>
    <message>
        <source>   Programme libre, écrit en C++</source>
        <translation>   Free software, written in C++</translation>
    </message>
    <message>
        <source>   par l&apos;équipe du projet Orbivane</source>
        <translation>   by the Orbivane project team</translation>
    </message>
    <message>
        <source>   Ce logiciel est libre et gratuit.</source>
        <translation>   This program is free, as in freedom.</translation>
    </message>
    <message>
        <source>   Le tracé des labyrinthes s&apos;inspire</source>
        <translation>   The maze drawing is inspired</translation>
    </message>
    <message>
        <source>   d&apos;un programme plus ancien, dont</source>
        <translation>   by an older program; our thanks</translation>
    </message>
    <message>
        <source>   nous remercions l&apos;auteur.</source>
        <translation>   go to its author.</translation>
    </message>
    <message>
        <source>  Projet Orbivane</source>
        <translation>  The Orbivane project</translation>
    </message>
    <message>
        <source>  Écrivez-nous</source>
        <translation>  Write to us</translation>
    </message>
    <message>
        <source>  par le site</source>
        <translation>  through the website</translation>
    </message>
    <message>
        <source>A propos de Orbivane</source>
        <translation>About Orbivane</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Visitez notre site : </source>
        <translation>Visit our website: </translation>
    </message>
</context>
<context>
    <name>Demarrer</name>
    <message>
        <source>Démarrage</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Version 3.14 - Décembre 2001</source>
        <translation>Version 3.14 - December 2001</translation>
    </message>
    <message>
        <source>Un instant, SVP...</source>
        <translation>One moment, please...</translation>
    </message>
    <message>
        <source>Logiciel libre</source>
        <translation>Free software</translation>
    </message>
</context>
<context>
    <name>FenAide</name>
    <message>
        <source>En style &quot;Classique&quot; utilisez les touches fléchées pour sortir du labyrinthe.</source>
        <translation>In the &quot;Classic&quot; style, use the arrow keys to find your way out of the maze.</translation>
    </message>
    <message>
        <source>En style &quot;Nid d&apos;abeilles&quot; utilisez les touches du pavé numérique : 1 - 2 - 3 - 7 - 8 - 9 pour sortir du labyrinthe (ou les touches Début,  PageHaut, Fin,  PageBas, Haut et Bas).</source>
        <translation>In the &quot;Honeycomb&quot; style, use the keypad keys 1 - 2 - 3 - 7 - 8 - 9 to find your way out (or Home, Page Up, End, Page Down, Up and Down).</translation>
    </message>
    <message>
        <source>La barre d&apos;ascenseur sous le bouton des sons permet de faire varier la profondeur de champ.</source>
        <translation>The scroll bar under the sound button tilts the view.</translation>
    </message>
    <message>
        <source>En faisant varier cette profondeur et en jouant sur l&apos;épaisseur des troënes, leur hauteur et la largeur du passage on augmente ou on diminue la difficulté de résolution du labyrinthe.</source>
        <translation>Tilting the view and changing the hedge thickness, the hedge height and the passage width makes the maze harder or easier to solve.</translation>
    </message>
    <message>
        <source>A la première exécution du logiciel la fenêtre est configurée pour s&apos;ajuster à la résolution 800x600. Dans le menu &quot;Apropos (...) Etc.&quot; vous pouvez changer pour une adaptation de la fenêtre à la résolution 1024x768.</source>
        <translation>The first time the game runs, its window fits an 800x600 screen. In the &quot;About (...) Etc.&quot; menu you can switch to a window for a 1024x768 screen.</translation>
    </message>
    <message>
        <source>Orbivane - Aide</source>
        <translation>Orbivane - Help</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>FenParam</name>
    <message>
        <source>Largeur du passage</source>
        <translation>Passage width</translation>
    </message>
    <message>
        <source>Epaisseur des troènes</source>
        <translation>Hedge thickness</translation>
    </message>
    <message>
        <source>Hauteur des troènes</source>
        <translation>Hedge height</translation>
    </message>
    <message>
        <source>Orbivane - Réglage des paramètres</source>
        <translation>Orbivane - Maze settings</translation>
    </message>
    <message>
        <source>Paramètres du labyrinthe</source>
        <translation>Maze settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Défauts</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FenPrin</name>
    <message>
        <source>Affichage des info-bulles</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>DÉSINSTALLATION</source>
        <translation>UNINSTALL</translation>
    </message>
    <message>
        <source>Cette opération ne devrait être effectuée que si vous souhaitez désinstaller le programme.
Etes-vous sûr(e) de vouloir supprimer la clé d&apos;enregistrement des données d&apos;initialisation dans la base du Registre ?</source>
        <translation>Only do this if you want to uninstall the game.
Are you sure you want to delete all of its saved settings?</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Cyanure</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Gris</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Jaune</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Mauve</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Vert</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>profondeur de champ</source>
        <translation>view tilt</translation>
    </message>
    <message>
        <source>Style du labyrinthe</source>
        <translation>Maze style</translation>
    </message>
    <message>
        <source>Couleur du labyrinthe</source>
        <translation>Maze colour</translation>
    </message>
    <message>
        <source>Fermer le menu</source>
        <translation>Close the menu</translation>
    </message>
    <message>
        <source>Configuration des couleurs, etc.</source>
        <translation>Colours and more</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>[COULEURS]</source>
        <translation>[COLOURS]</translation>
    </message>
    <message>
        <source>Début du dégradé</source>
        <translation>Gradient start</translation>
    </message>
    <message>
        <source>Fin du dégradé</source>
        <translation>Gradient end</translation>
    </message>
    <message>
        <source>Texte des boutons</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Lumière des boutons</source>
        <translation>Button highlight</translation>
    </message>
    <message>
        <source>Autres textes</source>
        <translation>Other text</translation>
    </message>
    <message>
        <source>Fond des fenêtres</source>
        <translation>Window background</translation>
    </message>
    <message>
        <source>Visualisation, dossiers, etc.</source>
        <translation>Display areas</translation>
    </message>
    <message>
        <source>Réinitialiser les couleurs</source>
        <translation>Reset the colours</translation>
    </message>
    <message>
        <source>Fenêtre en 1024x768</source>
        <translation>Window for 1024x768</translation>
    </message>
    <message>
        <source>Désinstallation</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Déplacement de la fenêtre</source>
        <translation>Move the window</translation>
    </message>
    <message>
        <source>Réduire</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dessiner un nouveau labyrinthe</source>
        <translation>Draw a new maze</translation>
    </message>
    <message>
        <source>Effacer le parcours</source>
        <translation>Erase your path</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Choix de la couleur du labyrinthe</source>
        <translation>Choose the maze colour</translation>
    </message>
    <message>
        <source>Réglage des paramètres</source>
        <translation>Maze settings</translation>
    </message>
    <message>
        <source>Sons (avec ou sans)</source>
        <translation>Sound on or off</translation>
    </message>
    <message>
        <source>A propos de Orbivane - Changer les couleurs - Etc.</source>
        <translation>About Orbivane - Change the colours - Etc.</translation>
    </message>
    <message>
        <source>Quelques informations...</source>
        <translation>A little help...</translation>
    </message>
    <message>
        <source>Fenêtre en 800x600</source>
        <translation>Window for 800x600</translation>
    </message>
    <message>
        <source>Commandes</source>
        <translation>Commands</translation>
    </message>
</context>
<context>
    <name>FramedWindow</name>
    <message>
        <source>Déplacement de la fenêtre</source>
        <translation>Move the window</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MazeCodeCommands</name>
    <message>
        <source>Le labyrinthe du jour : %1</source>
        <translation>Today&apos;s maze: %1</translation>
    </message>
    <message>
        <source>Code copié : %1</source>
        <translation>Code copied: %1</translation>
    </message>
    <message>
        <source>Pas de code de labyrinthe à coller</source>
        <translation>No maze code to paste</translation>
    </message>
</context>
<context>
    <name>MazeCodeMessages</name>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Une grille %1 a de %2 à %3 colonnes et de %4 à %5 lignes</source>
        <translation>A %1 grid has %2 to %3 columns and %4 to %5 rows</translation>
    </message>
    <message>
        <source>, en nombre impair de colonnes</source>
        <translation>, an odd number of columns</translation>
    </message>
    <message>
        <source>Un code a au plus %1 caractères</source>
        <translation>A code has at most %1 characters</translation>
    </message>
    <message>
        <source>Un code s&apos;écrit comme C24x18-22872397</source>
        <translation>A code looks like C24x18-22872397</translation>
    </message>
    <message>
        <source>Le code commence par le style : %1</source>
        <translation>A code starts with its style: %1</translation>
    </message>
    <message>
        <source>Le code finit par huit chiffres</source>
        <translation>A code ends with eight digits</translation>
    </message>
</context>
<context>
    <name>MazeCodeWindow</name>
    <message>
        <source>Orbivane - Code d&apos;un labyrinthe</source>
        <translation>Orbivane - Maze code</translation>
    </message>
    <message>
        <source>Code d&apos;un labyrinthe</source>
        <translation>Maze code</translation>
    </message>
    <message>
        <source>Code du labyrinthe :</source>
        <translation>Maze code:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MazeView</name>
    <message>
        <source>1 colonne à droite</source>
        <translation>1 column to the right</translation>
    </message>
    <message>
        <source>%1 colonnes à droite</source>
        <translation>%1 columns to the right</translation>
    </message>
    <message>
        <source>1 colonne à gauche</source>
        <translation>1 column to the left</translation>
    </message>
    <message>
        <source>%1 colonnes à gauche</source>
        <translation>%1 columns to the left</translation>
    </message>
    <message>
        <source>dans votre colonne</source>
        <translation>in your column</translation>
    </message>
    <message>
        <source>1 rangée vers vous</source>
        <translation>1 row nearer</translation>
    </message>
    <message>
        <source>%1 rangées vers vous</source>
        <translation>%1 rows nearer</translation>
    </message>
    <message>
        <source>1 rangée vers le fond</source>
        <translation>1 row further back</translation>
    </message>
    <message>
        <source>%1 rangées vers le fond</source>
        <translation>%1 rows further back</translation>
    </message>
    <message>
        <source>dans votre rangée</source>
        <translation>in your row</translation>
    </message>
    <message>
        <source>Labyrinthe</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>%1, %2 × %3 cases.</source>
        <translation>%1, %2 × %3 cells.</translation>
    </message>
    <message>
        <source>Sortie atteinte.</source>
        <translation>Exit reached.</translation>
    </message>
    <message>
        <source>Sortie : %1, %2.</source>
        <translation>Exit: %1, %2.</translation>
    </message>
    <message>
        <source>Dessin en cours.</source>
        <translation>Drawing.</translation>
    </message>
</context>
<context>
    <name>PlayerLayer</name>
    <message>
        <source>Temps %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Pas %1 (min. %2)</source>
        <translation>Steps %1 (min. %2)</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Temps %1 : %2 pas (le plus court : %3)</source>
        <translation>Time %1: %2 steps (shortest: %3)</translation>
    </message>
    <message>
        <source>Indices : %1</source>
        <translation>Hints: %1</translation>
    </message>
    <message>
        <source>Solution montrée</source>
        <translation>Solution shown</translation>
    </message>
    <message>
        <source>Pas de record avec une aide</source>
        <translation>No record with help</translation>
    </message>
    <message>
        <source>Nouveau record de temps et de pas !</source>
        <translation>New best time and fewest steps!</translation>
    </message>
    <message>
        <source>Nouveau record de temps !</source>
        <translation>New best time!</translation>
    </message>
    <message>
        <source>Nouveau record de pas !</source>
        <translation>New fewest steps!</translation>
    </message>
    <message>
        <source>Entrée ou F2 : un nouveau labyrinthe</source>
        <translation>Return or F2: a new maze</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>P pour reprendre</source>
        <translation>P to carry on</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Grille</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Pas</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Moins de pas</source>
        <translation>Fewest steps</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Orbivane - Meilleurs résultats</source>
        <translation>Orbivane - Best results</translation>
    </message>
    <message>
        <source>Meilleurs résultats</source>
        <translation>Best results</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Effacer tous les records</source>
        <translation>Clear all records</translation>
    </message>
    <message>
        <source>Aucun record</source>
        <translation>No records yet</translation>
    </message>
</context>
<context>
    <name>ScrollBarNames</name>
    <message>
        <source>Défilement vertical</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>Défilement horizontal</source>
        <translation>Horizontal scroll bar</translation>
    </message>
</context>
<context>
    <name>SecondCopyQuestion</name>
    <message>
        <source>Orbivane est déjà en cours d&apos;exécution.
Souhaitez-vous exécuter une nouvelle instance ?</source>
        <translation>Orbivane is already running.
Do you want to start another copy?</translation>
    </message>
</context>
<context>
    <name>StyleKit</name>
    <message>
        <source>Classique</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Nid d&apos;abeilles</source>
        <translation>Honeycomb</translation>
    </message>
</context>
</TS>
