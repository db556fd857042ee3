<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ColourName</name>
    <message>
        <source>black</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 0, blue 0 of 255</extracomment>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>maroon</source>
        <extracomment>A shape&apos;s colour, told after its name: red 128, green 0, blue 0 of 255</extracomment>
        <translation>бордовый</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 128, blue 0 of 255</extracomment>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>olive</source>
        <extracomment>A shape&apos;s colour, told after its name: red 128, green 128, blue 0 of 255</extracomment>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>navy</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 0, blue 128 of 255</extracomment>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>purple</source>
        <extracomment>A shape&apos;s colour, told after its name: red 128, green 0, blue 128 of 255</extracomment>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>teal</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 128, blue 128 of 255</extracomment>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>A shape&apos;s colour, told after its name: red 128, green 128, blue 128 of 255</extracomment>
        <translation>серый</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>A shape&apos;s colour, told after its name: red 192, green 192, blue 192 of 255</extracomment>
        <translation>серебристый</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A shape&apos;s colour, told after its name: red 255, green 0, blue 0 of 255</extracomment>
        <translation>красный</translation>
    </message>
    <message>
        <source>lime</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 255, blue 0 of 255</extracomment>
        <translation>лаймовый</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A shape&apos;s colour, told after its name: red 255, green 255, blue 0 of 255</extracomment>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 0, blue 255 of 255</extracomment>
        <translation>синий</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <extracomment>A shape&apos;s colour, told after its name: red 255, green 0, blue 255 of 255</extracomment>
        <translation>фуксия</translation>
    </message>
    <message>
        <source>aqua</source>
        <extracomment>A shape&apos;s colour, told after its name: red 0, green 255, blue 255 of 255</extracomment>
        <translation>голубой</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A shape&apos;s colour, told after its name: red 255, green 255, blue 255 of 255</extracomment>
        <translation>белый</translation>
    </message>
    <message>
        <source>money green</source>
        <extracomment>A shape&apos;s colour, told after its name: red 192, green 220, blue 192 of 255</extracomment>
        <translation>бледно-зелёный</translation>
    </message>
    <message>
        <source>sky blue</source>
        <extracomment>A shape&apos;s colour, told after its name: red 166, green 202, blue 240 of 255</extracomment>
        <translation>небесно-голубой</translation>
    </message>
    <message>
        <source>cream</source>
        <extracomment>A shape&apos;s colour, told after its name: red 255, green 251, blue 240 of 255</extracomment>
        <translation>кремовый</translation>
    </message>
    <message>
        <source>medium grey</source>
        <extracomment>A shape&apos;s colour, told after its name: red 160, green 160, blue 164 of 255</extracomment>
        <translation>средне-серый</translation>
    </message>
</context>
</TS>
