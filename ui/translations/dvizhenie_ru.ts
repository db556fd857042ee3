<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>ColourName</name>
    <message>
        <source>чёрный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бордовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оливковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тёмно-синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фиолетовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сине-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>серебристый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лаймовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фуксия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бледно-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>небесно-голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кремовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>средне-серый</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit1Accessibility</name>
    <message>
        <source>Время между шагами первого круга, от %1 до %2 миллисекунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время между шагами второго круга, от %1 до %2 миллисекунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пикселей за шаг, от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пуск первого круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запускает таймер первого круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп первого круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Останавливает таймер первого круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле, в котором движутся круги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первый круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Второй круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пуск второго круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запускает таймер второго круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп второго круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Останавливает таймер второго круга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интервал первого круга в миллисекундах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интервал второго круга в миллисекундах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг первого круга по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг первого круга по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг второго круга по горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг второго круга по вертикали</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
