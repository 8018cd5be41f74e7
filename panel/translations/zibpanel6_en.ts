<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>General</name>
    <message>
        <source>&amp;URLPicture:</source>
        <translation>&amp;URLPicture:</translation>
    </message>
    <message>
        <source>&amp;ToolTipText:</source>
        <translation>&amp;ToolTipText:</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Caption:</translation>
    </message>
    <message>
        <source>&amp;BorderStyle:</source>
        <translation>&amp;BorderStyle:</translation>
    </message>
    <message>
        <source>Caption&amp;Align:</source>
        <translation>Caption&amp;Align:</translation>
    </message>
    <message>
        <source>Caption&amp;Sens (True Type Font):</source>
        <translation>Caption&amp;Sens (True Type Font):</translation>
    </message>
    <message>
        <source>G&amp;radientSens:</source>
        <translation>G&amp;radientSens:</translation>
    </message>
    <message>
        <source>U&amp;seMaskColor</source>
        <translation>U&amp;seMaskColor</translation>
    </message>
    <message>
        <source>&amp;GradientBackColor</source>
        <translation>&amp;GradientBackColor</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Enabled</translation>
    </message>
</context>
<context>
    <name>ZibPanelDesignerPlugin</name>
    <message>
        <source>Un panneau à fond dégradé, image en mosaïque, légende et bordure, qui contient d&apos;autres contrôles.</source>
        <translation>A panel with a gradient background, a tiled picture, a caption and a border, that holds other controls.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>À propos de %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© Les auteurs de ZibPanel6. Fourni tel quel, sans garantie.</source>
        <translation>© The ZibPanel6 authors. Provided as is, without warranty.</translation>
    </message>
</context>
</TS>
