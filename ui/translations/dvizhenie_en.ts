<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ColourName</name>
    <message>
        <source>чёрный</source>
        <translation>black</translation>
    </message>
    <message>
        <source>бордовый</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>оливковый</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>тёмно-синий</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>фиолетовый</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>сине-зелёный</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>серый</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>серебристый</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>лаймовый</source>
        <translation>lime</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>фуксия</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>бледно-зелёный</source>
        <translation>money green</translation>
    </message>
    <message>
        <source>небесно-голубой</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>кремовый</source>
        <translation>cream</translation>
    </message>
    <message>
        <source>средне-серый</source>
        <translation>medium grey</translation>
    </message>
</context>
<context>
    <name>Unit1Accessibility</name>
    <message>
        <source>Время между шагами первого круга, от %1 до %2 миллисекунд</source>
        <translation>Time between the first circle&apos;s steps, from %1 to %2 milliseconds</translation>
    </message>
    <message>
        <source>Время между шагами второго круга, от %1 до %2 миллисекунд</source>
        <translation>Time between the second circle&apos;s steps, from %1 to %2 milliseconds</translation>
    </message>
    <message>
        <source>Пикселей за шаг, от %1 до %2</source>
        <translation>Pixels per step, from %1 to %2</translation>
    </message>
    <message>
        <source>Пуск первого круга</source>
        <translation>Start the first circle</translation>
    </message>
    <message>
        <source>Запускает таймер первого круга</source>
        <translation>Starts the first circle&apos;s timer</translation>
    </message>
    <message>
        <source>Стоп первого круга</source>
        <translation>Stop the first circle</translation>
    </message>
    <message>
        <source>Останавливает таймер первого круга</source>
        <translation>Stops the first circle&apos;s timer</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Поле, в котором движутся круги</source>
        <translation>The field in which the circles move</translation>
    </message>
    <message>
        <source>Первый круг</source>
        <translation>First circle</translation>
    </message>
    <message>
        <source>Второй круг</source>
        <translation>Second circle</translation>
    </message>
    <message>
        <source>Пуск второго круга</source>
        <translation>Start the second circle</translation>
    </message>
    <message>
        <source>Запускает таймер второго круга</source>
        <translation>Starts the second circle&apos;s timer</translation>
    </message>
    <message>
        <source>Стоп второго круга</source>
        <translation>Stop the second circle</translation>
    </message>
    <message>
        <source>Останавливает таймер второго круга</source>
        <translation>Stops the second circle&apos;s timer</translation>
    </message>
    <message>
        <source>Интервал первого круга в миллисекундах</source>
        <translation>First circle&apos;s interval in milliseconds</translation>
    </message>
    <message>
        <source>Интервал второго круга в миллисекундах</source>
        <translation>Second circle&apos;s interval in milliseconds</translation>
    </message>
    <message>
        <source>Шаг первого круга по горизонтали</source>
        <translation>First circle&apos;s horizontal step</translation>
    </message>
    <message>
        <source>Шаг первого круга по вертикали</source>
        <translation>First circle&apos;s vertical step</translation>
    </message>
    <message>
        <source>Шаг второго круга по горизонтали</source>
        <translation>Second circle&apos;s horizontal step</translation>
    </message>
    <message>
        <source>Шаг второго круга по вертикали</source>
        <translation>Second circle&apos;s vertical step</translation>
    </message>
</context>
</TS>
